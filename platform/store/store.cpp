/*
 * Keeps a key-value store in one SQLite file, running the connection's prepared statements through
 * Run. Opening takes the hold first, then the connection, and the fault that comes back decides
 * between salvaging, replacing, reading only and giving up. A write passes isSaving and joinStep
 * first, so writes made within a loop step share one transaction. The slot registered for the
 * step's end commits it, or the Store does so earlier when it is destroyed or assigned over;
 * inStep on the shared connection keeps the later of the two from committing again.
 */
#include "store/store.h"

#include <sqlite3.h>

#include "core/step.h"
#include "core/trace.h"
#include "store/store_aside.h"
#include "store/store_connection.h"
#include "store/store_hold.h"
#include "store/store_path.h"

namespace lark {

namespace {

// Binds, runs and resets a statement, whatever the outcome.
class Run {
  public:
    explicit Run(sqlite3_stmt* statement) : s_(statement) {}
    ~Run() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Run& bind(int index, std::string_view text) {
        // Static: the text outlives the step, and bindings are cleared before return.
        sqlite3_bind_text(s_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    int step() { return sqlite3_step(s_); }
    std::string_view text(int column) const {
        auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        return {bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(s_, column))};
    }

  private:
    sqlite3_stmt* s_;
};

std::string keyName(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

}  // namespace

Store Store::openNamed(std::string_view package, std::string_view name) {
    auto file = storeFile(package, name);
    Store store;
    if (!file) {
        debugTrace("save store " + std::string(package) + "/" + std::string(name) +
                   ": no data directory (neither XDG_DATA_HOME nor HOME is set); not saving");
        return store;
    }
    store.file_ = std::move(*file);
    store.open();
    return store;
}

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    open();
}

// Closing a connection inside a transaction rolls it back, so the commit has to come before the
// members are released. A moved-from store has no connection and passes straight through.
Store::~Store() {
    finishStep();
}
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&& other) noexcept {
    if (this != &other) {
        // What a step wrote here is kept before the connection goes.
        finishStep();
        file_ = std::move(other.file_);
        hold_ = std::move(other.hold_);
        connection_ = std::move(other.connection_);
        writable_ = other.writable_;
        failing_ = other.failing_;
    }
    return *this;
}

void Store::trace(std::string_view what) const {
    debugTrace("save store " + file_.string() + ": " + std::string(what));
}

void Store::writeFailed(const std::string& what) {
    // The connection may already have waited its 500 ms for the lock. Nothing on the write path
    // sets writable_ back, so one busy result ends saving, while after other errors the next write
    // tries again.
    if (connection_ && lastErrorIsBusy(*connection_)) {
        // Waiting at every write would stall the game each time.
        writable_ = false;
        trace(what + "; another program holds the store, the game plays on without saving");
        return;
    }
    if (!failing_) trace(what + " (further failed writes go unreported until one succeeds)");
    failing_ = true;
}

void Store::finishStep() {
    if (!connection_) return;
    if (auto failed = lark::finishStep(*connection_))
        writeFailed("a step's writes were not written: " + *failed);
}

void Store::open() {
    auto hold = holdStore(file_);
    if (hold.heldElsewhere) {
        // Read access creates nothing and skips the checks, so a file in use by the other copy is
        // neither repaired nor moved. If this open fails too, connection_ is null.
        auto attempt = openStoreConnection(file_, Access::Read);
        connection_ = std::move(attempt.connection);
        trace("another copy of the game is using it; playing on without saving");
        return;
    }
    hold_ = std::move(hold.hold);

    auto attempt = openStoreConnection(file_);
    // Each recovery puts its own result in attempt, which then runs through the checks below like
    // a first open: a file salvaged well ends as None and writable, one that cannot be moved aside
    // as Unavailable.
    if (attempt.fault == OpenFault::Damaged) attempt = salvage(attempt.reason);
    if (attempt.fault == OpenFault::Foreign) attempt = replace(attempt.reason);
    if (attempt.fault == OpenFault::Newer || attempt.fault == OpenFault::Unwritable) {
        connection_ = std::move(attempt.connection);
        trace("cannot be written (" + attempt.reason +
              "); the file is kept as it is and the game plays on without saving");
        return;
    }
    if (attempt.fault != OpenFault::None) {
        trace("cannot open (" + attempt.reason + "); not saving");
        return;
    }
    connection_ = std::move(attempt.connection);
    writable_ = true;
    // Needs connection_ in place, and runs before a caller can write, so the copy still holds the
    // unreadable values.
    keepUnreadableValues();
}

OpenAttempt Store::salvage(const std::string& reason) {
    auto rows = salvageRows(file_);
    // A value torn by the damage is no row that can be read; the file with it
    // is kept aside.
    std::erase_if(rows, [](const auto& row) { return !StoreValue::fromJson(row.second); });
    auto aside = moveStoreAside(file_);
    if (!aside)
        return {nullptr, OpenFault::Unavailable,
                "damaged (" + reason + ") and cannot be moved aside"};
    auto fresh = openStoreConnection(file_);
    if (fresh.fault != OpenFault::None) return fresh;
    // The rows go in as one transaction, so the count is all or nothing: with 12 rows and one
    // failed insert it is 0.
    size_t kept = insertRows(*fresh.connection, rows) ? rows.size() : 0;
    trace("damaged (" + reason + "); moved aside to " + aside->string() + ", " +
          std::to_string(kept) + " rows saved into a fresh store");
    return fresh;
}

OpenAttempt Store::replace(const std::string& reason) {
    auto aside = moveStoreAside(file_);
    if (!aside)
        return {nullptr, OpenFault::Unavailable,
                "bad file (" + reason + ") that cannot be moved aside"};
    trace("bad file (" + reason + "); moved aside to " + aside->string() +
          ", starting a fresh store");
    return openStoreConnection(file_);
}

void Store::keepUnreadableValues() {
    std::vector<std::string> unreadable;
    for (const auto& key : keys()) {
        Run run(connection_->read.get());
        if (run.bind(1, key).step() == SQLITE_ROW && !StoreValue::fromJson(run.text(0)))
            unreadable.push_back(keyName(key));
    }
    if (unreadable.empty()) return;
    std::string names;
    for (const auto& name : unreadable)
        names += (names.empty() ? "" : ", ") + name;
    auto copy = copyStoreAside(connection_->db.get(), file_);
    trace("the values of " + names + " are unreadable; " +
          (copy ? "the store is copied to " + copy->string() + " before anything can reset them"
                : std::string("no copy of the store could be made")));
}

// An empty result covers no usable connection, a missing key, an SQLite error and a value that
// does not parse; contains() tells the last from a missing key.
std::optional<StoreValue> Store::read(std::string_view key) const {
    if (!connection_ || !connection_->read) return std::nullopt;
    Run run(connection_->read.get());
    int rc = run.bind(1, key).step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        trace("cannot read " + keyName(key) + ": " + lastError(*connection_));
        return std::nullopt;
    }
    auto value = StoreValue::fromJson(run.text(0));
    if (!value) trace("the value of " + keyName(key) + " is unreadable; reading it as missing");
    return value;
}

bool Store::contains(std::string_view key) const {
    if (!connection_ || !connection_->read) return false;
    Run run(connection_->read.get());
    return run.bind(1, key).step() == SQLITE_ROW;
}

// Outside a step this returns true without a transaction, and SQLite commits the statement on its
// own. On failure inStep stays false, so no commit is attempted for a transaction that never
// began.
bool Store::joinStep() {
    if (connection_->inStep || !StepScope::open()) return true;
    if (sqlite3_exec(connection_->db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return false;
    connection_->inStep = true;
    // A weak pointer, so the pending slot does not keep the file open once the Store, which
    // commits in its destructor, is gone.
    std::weak_ptr<StoreConnection> weak = connection_;
    StepScope::atEnd(Slot<>("store step", weak, [weak] {
        // The store may have moved since; the connection cannot have gone.
        if (auto c = weak.lock())
            if (auto failed = lark::finishStep(*c))
                debugTrace("save store: a step's writes were not written: " + *failed);
    }));
    return true;
}

bool Store::write(std::string_view key, const StoreValue& value) {
    if (!isSaving()) return false;  // said once, when it was opened
    auto json = value.toJson();
    // fromJson gives an optional, and an empty one never equals a value, so JSON that does not
    // parse is refused as well. Checked before joinStep, so a refused value starts no transaction.
    if (StoreValue::fromJson(json) != value) {
        trace(keyName(key) + " not written: " + json + " would not read back as given");
        return false;
    }
    if (!joinStep()) {
        writeFailed(keyName(key) + " not written: " + lastError(*connection_));
        return false;
    }
    // json is declared before run and so outlives it: the binding points into json until run's
    // destructor clears it.
    Run run(connection_->write.get());
    if (run.bind(1, key).bind(2, json).step() != SQLITE_DONE) {
        writeFailed(keyName(key) + " not written: " + lastError(*connection_));
        return false;
    }
    failing_ = false;
    return true;
}

// Inside a step the delete joins the transaction of the writes around it: clear() and then one
// write commit together as a store with just that key.
bool Store::clear() {
    if (!isSaving()) return false;
    if (!joinStep()) {
        writeFailed("not cleared: " + lastError(*connection_));
        return false;
    }
    Run run(connection_->clear.get());
    if (run.step() != SQLITE_DONE) {
        writeFailed("not cleared: " + lastError(*connection_));
        return false;
    }
    failing_ = false;
    return true;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> keys;
    if (!connection_ || !connection_->keys) return keys;
    Run run(connection_->keys.get());
    int rc;
    // A failed step ends the loop just as the last row does, and rc tells them apart; after a
    // failure the keys read so far are still returned.
    while ((rc = run.step()) == SQLITE_ROW)
        keys.emplace_back(run.text(0));
    if (rc != SQLITE_DONE) trace("cannot list keys: " + lastError(*connection_));
    return keys;
}

}  // namespace lark
