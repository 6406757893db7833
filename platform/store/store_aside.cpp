/*
 * Puts a store out of harm's way under a free name in the same folder, either by renaming the file
 * with its journals or by copying it through SQLite while it is open. Both routes take their name
 * from freeAsideName, and both give back nothing when the store file cannot be moved or copied.
 */
#include "store/store_aside.h"

#include <sqlite3.h>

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

// `<file><tag><UTC time>`, numbered when taken.
std::filesystem::path freeAsideName(const std::filesystem::path& file, const std::string& tag) {
    namespace fs = std::filesystem;
    const std::string stamp = tag + utcStamp();
    fs::path aside = withSuffix(file, stamp);
    std::error_code ec;
    // A leftover log beside a free name counts as taken, since SQLite would pair it with the file
    // put there. Two moves within one second get the bare stamp and then the stamp with "-2".
    for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n)
        aside = withSuffix(file, stamp + "-" + std::to_string(n));
    return aside;
}

}  // namespace

std::optional<std::filesystem::path> moveStoreAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    fs::path aside = freeAsideName(file, ".bad-");
    std::error_code ec;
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

std::optional<std::filesystem::path> copyStoreAside(sqlite3* db,
                                                    const std::filesystem::path& file) {
    auto aside = freeAsideName(file, ".kept-");
    sqlite3* raw = nullptr;
    bool done = sqlite3_open_v2(aside.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK;
    if (done) {
        // The backup reads through the open connection, so it includes commits still in the
        // write-ahead log, which a plain copy of the main file would miss.
        sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db, "main");
        done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // Finish stands first in the condition so that it runs even after a failed step and frees
        // the backup.
        if (backup) done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
    }
    sqlite3_close_v2(raw);
    if (done) return aside;
    std::error_code ec;
    std::filesystem::remove(aside, ec);
    return std::nullopt;
}

}  // namespace lark
