// The opener that hands pages to the desktop's browser: `$BROWSER` when set,
// else xdg-open, started directly with the address as its one argument (no
// shell ever reads it).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <vector>

#include "pages/page_opener.h"

namespace lark {

class SystemPageOpener : public PageOpener {
  public:
    ~SystemPageOpener() override;
    // Collects the browser processes that have ended, without waiting for the
    // others; the number still running. Each launch does this first.
    size_t reap();

  protected:
    void launch(const std::string& url) override;

  private:
    std::vector<pid_t> running_;
};

}  // namespace lark
