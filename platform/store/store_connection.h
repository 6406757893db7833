// An open store file (internal to the store module): the SQLite connection, its
// prepared statements, and the checks that tell a good store file from one that
// is damaged or not ours.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    Damaged,      // ours but damaged or out of shape: its readable rows go to a fresh store
    Foreign,      // no store of ours: moved aside, a fresh store starts
    Newer,        // written by a newer build: read, never written, kept as it is
    Unwritable,   // can be read but not written (a read-only file)
    Unavailable,  // cannot be opened now (rights, a folder in the way, locks)
};

enum class Access { Write, Read };

struct OpenAttempt {
    // Set when fault is None; for Newer and Unwritable, one that only reads.
    std::unique_ptr<StoreConnection> connection;
    OpenFault fault = OpenFault::None;
    std::string reason;
};

// Opens the store file, for writing creating it (and its folder) when missing,
// and checks it before anything is written to it. A store opened to read is
// never changed, whatever it holds.
OpenAttempt openStoreConnection(const std::filesystem::path& file, Access access = Access::Write);

// Every row of a damaged store's table that can still be read, as stored.
std::vector<std::pair<std::string, std::string>> salvageRows(const std::filesystem::path& file);

// Puts `rows` into the store in one transaction; false when that failed.
bool insertRows(StoreConnection& connection,
                const std::vector<std::pair<std::string, std::string>>& rows);

// Commits the open step's transaction, if any; the reason when that failed
// (everything the step wrote is then rolled back).
std::optional<std::string> finishStep(StoreConnection& connection);

// Whether the connection's last error was another connection's lock.
bool lastErrorIsBusy(const StoreConnection& connection);

// SQLite's message for the connection's last error.
std::string lastError(const StoreConnection& connection);

}  // namespace lark
