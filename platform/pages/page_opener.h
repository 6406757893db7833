// Opening web pages in the system browser. Only http and https addresses are
// ever opened, whichever opener is current; a page that cannot be opened leaves
// the game as it was (a debug trace, nothing thrown).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// True for an address of the form http://… or https://… (the scheme in any case).
bool isWebUrl(std::string_view url);

class PageOpener {
  public:
    virtual ~PageOpener() = default;
    // Returns at once; a refused or failed page is traced.
    void open(std::string_view url);

  protected:
    // Called with web addresses only.
    virtual void launch(const std::string& url) = 0;
};

// Keeps what was opened, in order, instead of opening it.
class RecordingPageOpener : public PageOpener {
  public:
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    void launch(const std::string& url) override { opened_.push_back(url); }

  private:
    std::vector<std::string> opened_;
};

// The process-wide opener that games and the launcher open pages through; the
// system browser unless one was set. Setting null restores the system one;
// returns the one it replaces.
PageOpener& pageOpener();
std::shared_ptr<PageOpener> setPageOpener(std::shared_ptr<PageOpener> opener);

}  // namespace lark
