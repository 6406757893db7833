// A process-wide service that the launcher and every package reach through one
// accessor (the sound mixer, the page opener, the ad services): a default made
// on first use until the app or a test puts in its own; null puts the default back.
#pragma once

#include <memory>

namespace lark {

template <class Interface, class Default>
class Installed {
  public:
    Interface& get() {
        if (!current_) current_ = std::make_shared<Default>();
        return *current_;
    }
    // Returns the one it replaces (null when the default was never made).
    std::shared_ptr<Interface> set(std::shared_ptr<Interface> next) {
        auto old = std::move(current_);
        current_ = std::move(next);
        return old;
    }

  private:
    std::shared_ptr<Interface> current_;
};

}  // namespace lark
