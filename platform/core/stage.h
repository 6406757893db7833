// The stage: the root of the display tree, with its size and background.
#pragma once

#include "core/display_object.h"

namespace lark {

class Engine;

class Stage : public Container {
  public:
    Stage(Engine& engine, double width, double height)
        : engine_(engine), width_(width), height_(height) {}
    Engine& engine() const { return engine_; }
    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setSize(double w, double h) {
        width_ = w;
        height_ = h;
        touch();
    }
    Color background() const { return background_; }
    void setBackground(Color c) {
        background_ = c;
        touch();
    }

  private:
    Engine& engine_;
    double width_, height_;
    Color background_{255, 255, 255, 1.0};
};

}  // namespace lark
