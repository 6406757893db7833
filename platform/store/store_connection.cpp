#include "store/store_connection.h"

#include <sqlite3.h>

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

// A waiting writer in another process (the launcher and a standalone run of the
// same package) gets this long before a write gives up.
constexpr int kBusyTimeoutMs = 2000;

OpenFault faultOf(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenFault::BadFile
                                                                 : OpenFault::Unavailable;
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
        if (*version == 0)
            return Failure{OpenFault::BadFile, "holds tables that are not a store's"};
        if (*version != kSchemaVersion)
            return Failure{OpenFault::BadFile,
                           "has an unknown schema version " + std::to_string(*version)};
        auto foreign = queryInt(
            "SELECT count(*) FROM sqlite_schema WHERE NOT (type = 'table' AND name = 'entries')");
        if (!foreign) return failure_;
        if (*foreign != 0 || !prepare("SELECT key, value FROM entries"))
            return Failure{OpenFault::BadFile, "does not have the store's table"};
        auto integrity = queryText("PRAGMA quick_check");
        if (!integrity) return failure_;
        if (*integrity != "ok") return Failure{OpenFault::BadFile, "is damaged: " + *integrity};
        return std::nullopt;
    }

    std::optional<Failure> prepareForWriting() {
        // Every commit is synced to the write-ahead log, so a write that returned
        // survives the process being killed (and the machine losing power).
        auto mode = queryText("PRAGMA journal_mode = WAL");
        if (!mode) return failure_;
        if (*mode != "wal")
            return Failure{OpenFault::Unavailable, "cannot use a write-ahead log (" + *mode + ")"};
        if (!exec("PRAGMA synchronous = FULL")) return failure_;
        if (fresh_ && !exec(kCreateSchema)) {
            exec("ROLLBACK");
            return failure_;
        }
        return std::nullopt;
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

std::string lastError(const StoreConnection& connection) {
    return connection.db ? sqlite3_errmsg(connection.db.get()) : "not open";
}

OpenAttempt openStoreConnection(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return {nullptr, OpenFault::Unavailable, "cannot create its folder: " + ec.message()};

    auto connection = std::make_unique<StoreConnection>();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection->db.reset(raw);  // closed even when opening failed
    if (rc != SQLITE_OK) return {nullptr, faultOf(rc), lastError(*connection)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    Opener opener(*connection);
    // Checked before anything is written, so a file that is not ours is moved
    // aside as it was found.
    auto failure = opener.check();
    if (!failure) failure = opener.prepareForWriting();
    if (!failure) failure = opener.prepareStatements();
    if (failure) return {nullptr, failure->fault, failure->reason};
    return {std::move(connection), OpenFault::None, ""};
}

}  // namespace lark
