#include "store/store.h"

#include <sqlite3.h>

#include "core/step.h"
#include "core/trace.h"
#include "store/store_aside.h"
#include "store/store_connection.h"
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

std::string quoted(std::string_view key) {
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

Store::~Store() {
    // A store that goes mid-step (its package unloaded) keeps what the step wrote.
    if (connection_)
        if (auto failed = finishStep(*connection_)) trace("a step's writes were lost: " + *failed);
}
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&& other) noexcept {
    if (this != &other) {
        Store gone(std::move(*this));
        file_ = std::move(other.file_);
        connection_ = std::move(other.connection_);
    }
    return *this;
}

bool Store::joinStep() {
    if (connection_->inStep || !StepScope::open()) return true;
    if (sqlite3_exec(connection_->db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return false;
    connection_->inStep = true;
    std::weak_ptr<StoreConnection> weak = connection_;
    StepScope::atEnd(Slot<>("store step", weak, [weak, file = file_] {
        auto c = weak.lock();
        if (!c) return;
        if (auto failed = finishStep(*c))
            debugTrace("save store " + file.string() + ": a step's writes were lost: " + *failed);
    }));
    return true;
}

void Store::trace(std::string_view what) const {
    debugTrace("save store " + file_.string() + ": " + std::string(what));
}

void Store::open() {
    auto attempt = openStoreConnection(file_);
    if (attempt.fault == OpenFault::BadFile) {
        auto aside = moveStoreAside(file_);
        if (!aside) {
            trace("bad file (" + attempt.reason + ") that cannot be moved aside; not saving");
            return;
        }
        trace("bad file (" + attempt.reason + "); moved aside to " + aside->string() +
              ", starting a fresh store");
        attempt = openStoreConnection(file_);
    }
    if (attempt.fault != OpenFault::None) {
        trace("cannot open (" + attempt.reason + "); not saving");
        return;
    }
    connection_ = std::move(attempt.connection);
}

std::optional<StoreValue> Store::read(std::string_view key) const {
    if (!connection_) return std::nullopt;
    Run run(connection_->read.get());
    int rc = run.bind(1, key).step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        trace("cannot read " + quoted(key) + ": " + lastError(*connection_));
        return std::nullopt;
    }
    auto value = StoreValue::fromJson(run.text(0));
    if (!value) trace("the value of " + quoted(key) + " is unreadable; reading it as missing");
    return value;
}

bool Store::write(std::string_view key, const StoreValue& value) {
    if (!connection_) {
        trace("not open; " + quoted(key) + " not written");
        return false;
    }
    auto json = value.toJson();
    if (StoreValue::fromJson(json) != value) {
        trace(quoted(key) + " not written: " + json + " would not read back as given");
        return false;
    }
    if (!joinStep()) {
        trace(quoted(key) + " not written: " + lastError(*connection_));
        return false;
    }
    Run run(connection_->write.get());
    if (run.bind(1, key).bind(2, json).step() != SQLITE_DONE) {
        trace(quoted(key) + " not written: " + lastError(*connection_));
        return false;
    }
    return true;
}

bool Store::clear() {
    if (!connection_) {
        trace("not open; not cleared");
        return false;
    }
    if (!joinStep()) {
        trace("not cleared: " + lastError(*connection_));
        return false;
    }
    Run run(connection_->clear.get());
    if (run.step() != SQLITE_DONE) {
        trace("not cleared: " + lastError(*connection_));
        return false;
    }
    return true;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> keys;
    if (!connection_) return keys;
    Run run(connection_->keys.get());
    int rc;
    while ((rc = run.step()) == SQLITE_ROW)
        keys.emplace_back(run.text(0));
    if (rc != SQLITE_DONE) trace("cannot list keys: " + lastError(*connection_));
    return keys;
}

}  // namespace lark
