// The save store against raw SQLite with the store's own settings (a
// write-ahead log, every commit synced, the same table and statement): one
// write, and the 21 slot records of an inventory shift, in one loop step as the
// game makes it and, for reference, as separate writes.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "cases.h"
#include "core/step.h"
#include "store/store.h"

namespace lark::bench {

namespace {

constexpr int kShiftedSlots = 21;

class RawSqlite {
  public:
    explicit RawSqlite(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("raw open");
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = FULL");
        exec(
            "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT "
            "NULL) WITHOUT ROWID");
        sqlite3_prepare_v3(db_,
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &write_, nullptr);
    }
    ~RawSqlite() {
        sqlite3_finalize(write_);
        sqlite3_close_v2(db_);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("raw sqlite: ") + sqlite3_errmsg(db_));
    }
    void write(const std::string& key, const std::string& json) {
        sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(write_, 2, json.data(), static_cast<int>(json.size()), SQLITE_STATIC);
        if (sqlite3_step(write_) != SQLITE_DONE) throw std::runtime_error("raw write");
        sqlite3_reset(write_);
    }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
};

StoreValue slotRecord(int item) {
    return StoreValue::List{true, true, item, "i" + std::to_string(item)};
}

}  // namespace

void storeCases(Table& table) {
    std::string pattern = (std::filesystem::temp_directory_path() / "larkmoor-bench-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a bench folder");
    std::filesystem::path dir = pattern;
    {
        Store store(dir / "store.db");
        RawSqlite raw(dir / "raw.db");
        int n = 0;
        table.add(ratioRow(
            "store: one write, against raw SQLite",
            compare([&] { store.write("timeCount", ++n); },
                    [&] { raw.write("timeCount", std::to_string(++n)); }, 21, Timing::Wall),
            "", std::nullopt));
        auto rawShift = [&] {
            ++n;
            raw.exec("BEGIN");
            for (int s = 1; s <= kShiftedSlots; ++s)
                raw.write("inven" + std::to_string(s), slotRecord(s + n % 7).toJson());
            raw.exec("COMMIT");
        };
        auto shift = [&] {
            ++n;
            for (int s = 1; s <= kShiftedSlots; ++s)
                store.write("inven" + std::to_string(s), slotRecord(s + n % 7));
        };
        // As the game makes it: the writes of one loop step, committed together.
        table.add(
            ratioRow("21-slot inventory shift in one step, against one raw SQLite transaction",
                     compare(
                         [&] {
                             StepScope step;
                             shift();
                         },
                         rawShift, 9),
                     "<= 1.2", 1.2));
        // Outside a step every write commits by itself.
        table.add(ratioRow("21 slot writes outside a step, against one raw SQLite transaction",
                           compare(shift, rawShift, 9, Timing::Wall), "", std::nullopt));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace lark::bench
