// Draws a stage's display tree into a pixel buffer of any size: the stage is
// stretched to the buffer by exact fit (width and height scaled independently).
#pragma once

#include <cstdint>
#include <string>

#include "core/stage.h"
#include "render/damage.h"
#include "render/image.h"
#include "render/text_layouts.h"

typedef struct _cairo cairo_t;

namespace lark {

class Renderer {
  public:
    Renderer(int width, int height);

    // A new buffer size; the next render() draws.
    void resize(int width, int height);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Draws `stage` when anything drawn changed since the last frame, the size
    // changed or it is another stage; returns whether any pixel was drawn. Only the pixels
    // of what changed are drawn again (everything that lies over them too),
    // unless the stage, its size or most of the picture changed.
    bool render(const Stage& stage);
    // Draws `stage` whole, whatever changed.
    void draw(const Stage& stage);
    // The pixels the last render() or draw() changed.
    PixelRect lastDrawn() const { return lastDrawn_; }
    // Draws `stage` whole at this renderer's size into `cr`, a context of any
    // surface (the bench records a frame's calls this way).
    void drawTo(cairo_t* cr, const Stage& stage);

    const Image& image() const { return image_; }
    void writePng(const std::string& path) const { image_.writePng(path); }
    std::size_t cachedTextLayouts() const { return text_.size(); }

  private:
    void drawObject(cairo_t* cr, const DisplayObject& object, const Transform& toDevice,
                    double alpha);
    void drawContent(cairo_t* cr, const DisplayObject& object, const Transform& toDevice,
                     double alpha);
    void drawFiltered(cairo_t* cr, const DisplayObject& object, const Transform& toDevice,
                      double alpha);
    // Notes what `object` and its subtree draw in `record`; returns the box of it all.
    PixelRect recordObject(const DisplayObject& object, const Transform& toDevice, double inherited,
                           int reachX, int reachY, FrameRecord& record);
    void recordStage(const Stage& stage, FrameRecord& record);
    void paint(const Stage& stage, const Damage* only);
    void finishFrame(const Stage& stage, bool whole);

    Image image_;
    TextLayouts text_;
    double scaleX_ = 1, scaleY_ = 1;
    const Stage* lastStage_ = nullptr;
    std::uint64_t lastRevision_ = 0;
    Color lastBackground_;
    // The stage's children as last drawn, in order; never dereferenced.
    std::vector<const DisplayObject*> lastTopLevel_;
    FrameRecord drawn_, next_;
    // While a partial frame is drawn: the damage; objects under none of it are skipped.
    const Damage* only_ = nullptr;
    int inLayer_ = 0;  // inside a filter's layer, where nothing is skipped
    PixelRect lastDrawn_;
    bool stale_ = true;
};

// Draws `stage` at `width` x `height` and writes it to a PNG file; throws
// std::runtime_error naming the file when it cannot be written.
void writePng(const Stage& stage, int width, int height, const std::string& path);

}  // namespace lark
