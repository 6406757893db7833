/*
 * Filters page addresses and holds the one opener the process uses. Callers go through open, which
 * is not virtual, so a subclass supplies only launch and cannot bypass the scheme check.
 */
#include "pages/page_opener.h"

#include <cctype>

#include "core/installed.h"
#include "core/trace.h"
#include "pages/system_page_opener.h"

namespace lark {

namespace {

// The prefix must be in lower case: only the text is folded. The cast keeps bytes above 0x7F from
// reaching tolower as negative values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

Installed<PageOpener, SystemPageOpener>& installed() {
    static Installed<PageOpener, SystemPageOpener> opener;
    return opener;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

void PageOpener::open(std::string_view url) {
    if (!isWebUrl(url)) {
        debugTrace("page not opened, not an http or https address: " + std::string(url));
        return;
    }
    launch(std::string(url));
}

PageOpener& pageOpener() {
    return installed().get();
}

std::shared_ptr<PageOpener> setPageOpener(std::shared_ptr<PageOpener> opener) {
    return installed().set(std::move(opener));
}

}  // namespace lark
