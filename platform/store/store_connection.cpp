#include "store/store_connection.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <system_error>

namespace lark {

void SqliteCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

// Version 1: one table of keys and their values as JSON.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
    "WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// A writer held up by a connection outside our own programs (another tool on
// the file) gets this long once; the store then stops saving (see Store). Two
// copies of a game never wait on each other: only one of them writes (see
// store_hold.h).
constexpr int kBusyTimeoutMs = 500;

OpenFault faultOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenFault::Damaged;
        case SQLITE_READONLY:
            return OpenFault::Unwritable;
        default:
            return OpenFault::Unavailable;
    }
}

struct Failure {
    OpenFault fault;
    std::string reason;
};

class Opener {
  public:
    explicit Opener(StoreConnection& c) : c_(c) {}

    std::optional<Failure> check() {
        auto version = queryInt("PRAGMA user_version");
        if (!version) return failure_;
        auto objects = queryInt("SELECT count(*) FROM sqlite_schema");
        if (!objects) return failure_;
        fresh_ = *version == 0 && *objects == 0;
        if (fresh_) return std::nullopt;
        if (*version > kSchemaVersion)
            return Failure{OpenFault::Newer, "was written by a newer build (schema version " +
                                                 std::to_string(*version) + ")"};
        if (*version != kSchemaVersion)
            return Failure{OpenFault::Foreign, "holds tables that are not a store's"};
        auto entries = queryInt(
            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
        if (!entries) return failure_;
        if (*entries == 0) return Failure{OpenFault::Foreign, "does not have the store's table"};
        auto extra = queryInt(
            "SELECT count(*) FROM sqlite_schema WHERE name <> 'entries' AND name NOT LIKE "
            "'sqlite\\_%' ESCAPE '\\'");
        if (!extra) return failure_;
        if (*extra != 0)
            return Failure{OpenFault::Newer, "holds an index or table that a newer build added"};
        auto shape = queryText(
            "SELECT group_concat(name || ':' || pk, ',') FROM "
            "(SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid)");
        if (!shape) return failure_;
        if (*shape != "key:1,value:0")
            return Failure{OpenFault::Damaged,
                           "has the store's table out of shape (" + *shape + ")"};
        // The full check: the quick one misses keys out of order, after which
        // writes that returned are lost on the next open.
        auto integrity = queryText("PRAGMA integrity_check(1)");
        if (!integrity) return failure_;
        if (*integrity != "ok") return Failure{OpenFault::Damaged, "is damaged: " + *integrity};
        return std::nullopt;
    }

    std::optional<Failure> prepareForWriting() {
        // Every commit is synced to the write-ahead log, so a write that returned
        // survives the process being killed (and the machine losing power).
        auto mode = queryText("PRAGMA journal_mode = WAL");
        if (!mode) return failure_;
        if (*mode != "wal")
            return Failure{OpenFault::Unwritable, "cannot use a write-ahead log (" + *mode + ")"};
        if (!exec("PRAGMA synchronous = FULL")) return failure_;
        if (fresh_ && !exec(kCreateSchema)) {
            exec("ROLLBACK");
            return failure_;
        }
        return std::nullopt;
    }

    // What reading needs; a store that only reads may lack even that (a newer
    // build's shape) and then reads as empty.
    void prepareReading() {
        c_.read = prepare("SELECT value FROM entries WHERE key = ?1");
        c_.keys = prepare("SELECT key FROM entries ORDER BY key");
    }

    std::optional<Failure> prepareStatements() {
        c_.read = prepare("SELECT value FROM entries WHERE key = ?1");
        c_.write = prepare(
            "INSERT INTO entries(key, value) VALUES(?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        c_.clear = prepare("DELETE FROM entries");
        c_.keys = prepare("SELECT key FROM entries ORDER BY key");
        if (!c_.read || !c_.write || !c_.clear || !c_.keys) return failure_;
        return std::nullopt;
    }

  private:
    void fail(int rc) { failure_ = Failure{faultOf(rc), lastError(c_)}; }

    bool exec(const char* sql) {
        int rc = sqlite3_exec(c_.db.get(), sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(rc);
        return rc == SQLITE_OK;
    }

    SqliteStatement prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(c_.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        SqliteStatement statement(raw);
        if (rc != SQLITE_OK) {
            fail(rc);
            statement.reset();
        }
        return statement;
    }

    // The first column of the first row.
    template <class T, class Get>
    std::optional<T> queryOne(const char* sql, Get get) {
        auto statement = prepare(sql);
        if (!statement) return std::nullopt;
        int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) return get(statement.get());
        fail(rc == SQLITE_DONE ? SQLITE_ERROR : rc);
        return std::nullopt;
    }
    std::optional<long long> queryInt(const char* sql) {
        return queryOne<long long>(sql, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
    }
    std::optional<std::string> queryText(const char* sql) {
        return queryOne<std::string>(sql, [](sqlite3_stmt* s) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            return std::string(text ? text : "");
        });
    }

    StoreConnection& c_;
    Failure failure_{OpenFault::Unavailable, ""};
    bool fresh_ = false;
};

}  // namespace

std::optional<std::string> finishStep(StoreConnection& c) {
    if (!c.inStep) return std::nullopt;
    c.inStep = false;
    if (sqlite3_exec(c.db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return std::nullopt;
    std::string reason = lastError(c);
    sqlite3_exec(c.db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return reason;
}

bool lastErrorIsBusy(const StoreConnection& connection) {
    int rc = connection.db ? sqlite3_errcode(connection.db.get()) & 0xff : SQLITE_OK;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

std::string lastError(const StoreConnection& connection) {
    return connection.db ? sqlite3_errmsg(connection.db.get()) : "not open";
}

OpenAttempt openStoreConnection(const std::filesystem::path& file, Access access) {
    std::error_code ec;
    if (access == Access::Write && file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return {nullptr, OpenFault::Unavailable, "cannot create its folder: " + ec.message()};

    auto connection = std::make_unique<StoreConnection>();
    sqlite3* raw = nullptr;
    int flags =
        access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    connection->db.reset(raw);  // closed even when opening failed
    if (rc != SQLITE_OK) return {nullptr, OpenFault::Unavailable, lastError(*connection)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    Opener opener(*connection);
    if (access == Access::Read) {
        opener.prepareReading();
        return {std::move(connection), OpenFault::None, ""};
    }
    // Checked before anything is written, so a file that is not ours is moved
    // aside as it was found, and a newer build's is left as it is.
    auto failure = opener.check();
    if (!failure && sqlite3_db_readonly(raw, "main") == 1)
        failure = Failure{OpenFault::Unwritable, "the file is read-only"};
    if (!failure) failure = opener.prepareForWriting();
    if (!failure) failure = opener.prepareStatements();
    if (!failure) return {std::move(connection), OpenFault::None, ""};
    if (failure->fault == OpenFault::Newer || failure->fault == OpenFault::Unwritable) {
        // Still worth reading: the player's progress is in it.
        connection->read.reset();
        connection->write.reset();
        connection->clear.reset();
        connection->keys.reset();
        opener.prepareReading();
        return {std::move(connection), failure->fault, failure->reason};
    }
    return {nullptr, failure->fault, failure->reason};
}

namespace {

// The length the file's header gives it; none when the header is not one.
std::optional<std::uintmax_t> declaredLength(const std::filesystem::path& file) {
    unsigned char header[100];
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return std::nullopt;
    bool read = std::fread(header, 1, sizeof header, in) == sizeof header;
    std::fclose(in);
    if (!read || std::memcmp(header, "SQLite format 3", 16) != 0) return std::nullopt;
    std::uintmax_t pageSize = header[16] << 8 | header[17];
    if (pageSize == 1) pageSize = 65536;
    std::uintmax_t pages =
        std::uintmax_t(header[28]) << 24 | header[29] << 16 | header[30] << 8 | header[31];
    return pageSize * pages;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> salvageRows(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> rows;
    // A file cut short reads as damaged from its first page on; a copy made up
    // to its full length with empty pages loses only the pages that are gone.
    fs::path source = file;
    std::error_code ec;
    auto length = declaredLength(file);
    fs::path padded = file;
    padded += ".salvage";
    if (length && *length > fs::file_size(file, ec) && !ec && *length < (std::uintmax_t(1) << 30) &&
        fs::copy_file(file, padded, fs::copy_options::overwrite_existing, ec)) {
        fs::resize_file(padded, *length, ec);
        if (!ec) source = padded;
    }
    struct Remove {
        fs::path p;
        ~Remove() {
            std::error_code ignored;
            if (!p.empty()) fs::remove(p, ignored);
        }
    } removeCopy{source == padded ? padded : fs::path()};

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(source.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, SqliteCloser> db(raw);
    if (rc != SQLITE_OK) return rows;
    // A scan stops at the first page it cannot read; the backward one gets the
    // rows beyond it. A damaged key shows as out of order beside its
    // neighbours, and gives way when an orderly row has the same key.
    std::map<std::string, std::pair<std::string, bool>> found;  // key -> value, in order
    for (const char* sql : {"SELECT key, value FROM entries ORDER BY key",
                            "SELECT key, value FROM entries ORDER BY key DESC"}) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            continue;
        }
        SqliteStatement statement(s);
        std::vector<std::pair<std::string, std::string>> scan;
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (sqlite3_column_type(s, 0) == SQLITE_NULL ||
                sqlite3_column_type(s, 1) == SQLITE_NULL)
                continue;
            auto text = [s](int column) {
                auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
                return std::string(bytes ? bytes : "",
                                   static_cast<size_t>(sqlite3_column_bytes(s, column)));
            };
            scan.emplace_back(text(0), text(1));
        }
        const bool forward = sql[std::strlen(sql) - 1] != 'C';
        auto before = [forward](const std::string& a, const std::string& b) {
            return forward ? a < b : b < a;
        };
        for (size_t i = 0; i < scan.size(); ++i) {
            bool orderly = (i == 0 || before(scan[i - 1].first, scan[i].first)) &&
                           (i + 1 == scan.size() || before(scan[i].first, scan[i + 1].first));
            auto [it, added] = found.try_emplace(scan[i].first, scan[i].second, orderly);
            if (!added && orderly && !it->second.second) it->second = {scan[i].second, true};
        }
    }
    for (auto& [key, value] : found)
        rows.emplace_back(key, std::move(value.first));
    return rows;
}

bool insertRows(StoreConnection& c, const std::vector<std::pair<std::string, std::string>>& rows) {
    if (sqlite3_exec(c.db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const auto& [key, value] : rows) {
        sqlite3_stmt* s = c.write.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) {
            sqlite3_exec(c.db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return sqlite3_exec(c.db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace lark
