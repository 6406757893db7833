// An open store file (internal to the store module): the SQLite connection, its
// prepared statements, and the checks that tell a good store file from one that
// is damaged or not ours.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace lark {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

struct StoreConnection {
    // Declared first so it is closed after the statements are finalized.
    std::unique_ptr<sqlite3, SqliteCloser> db;
    SqliteStatement read;
    SqliteStatement write;
    SqliteStatement clear;
    SqliteStatement keys;
    // A loop step's transaction is open on this connection.
    bool inStep = false;
};

enum class OpenFault {
    None,
    BadFile,      // corrupt, not a database, or not a store of ours: move it aside
    Unavailable,  // the file may be fine but cannot be used now (rights, space, locks)
};

struct OpenAttempt {
    std::unique_ptr<StoreConnection> connection;  // set when fault is None
    OpenFault fault = OpenFault::None;
    std::string reason;
};

// Opens the store file, creating it (and its folder) when missing, and checks it
// before anything is written to it.
OpenAttempt openStoreConnection(const std::filesystem::path& file);

// Commits the open step's transaction, if any; the reason when that failed
// (everything the step wrote is then rolled back).
std::optional<std::string> finishStep(StoreConnection& connection);

// SQLite's message for the connection's last error.
std::string lastError(const StoreConnection& connection);

}  // namespace lark
