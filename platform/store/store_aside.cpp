#include "store/store_aside.h"

#include <ctime>
#include <string>
#include <system_error>

namespace lark {

namespace {

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    auto named = file;
    named += suffix;
    return named;
}

}  // namespace

std::optional<std::filesystem::path> moveStoreAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string stamp = ".bad-" + utcStamp();
    fs::path aside = withSuffix(file, stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n)
        aside = withSuffix(file, stamp + "-" + std::to_string(n));

    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    for (const char* journal : {"-wal", "-journal"}) {
        auto from = withSuffix(file, journal);
        if (fs::exists(from, ec)) fs::rename(from, withSuffix(aside, journal), ec);
    }
    // The shared-memory index only describes the log moved above.
    fs::remove(withSuffix(file, "-shm"), ec);
    return aside;
}

}  // namespace lark
