// Time sources of the event loop: the real clock for the app, a virtual one
// that only moves when a test or the scenario runner advances it.
#pragma once

#include <chrono>

namespace lark {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    virtual bool isVirtual() const = 0;
};

class VirtualClock : public Clock {
  public:
    double nowMs() const override { return now_; }
    bool isVirtual() const override { return true; }
    void set(double ms) { now_ = ms; }

  private:
    double now_ = 0;
};

class RealClock : public Clock {
  public:
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    }
    bool isVirtual() const override { return false; }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace lark
