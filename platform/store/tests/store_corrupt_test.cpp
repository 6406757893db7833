// Damaged, foreign, newer, unwritable and busy store files: what the player
// sees, whether the game goes on saving, and what is kept on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "store/store.h"
#include "store/tests/store_fixtures.h"

namespace lark {
namespace {

using List = StoreValue::List;
using testing::TempDir;
using testing::TraceCapture;
namespace fs = std::filesystem;

std::string randomBytes(size_t n, unsigned seed) {
    // A fixed seed gives the same bytes on each run, so a failing case can be repeated.
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(rng());
    return bytes;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a caller opens it. Existing content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Goes through SQLite directly, to give files a shape that the store would not write itself.
// ASSERT_EQ leaves only this helper, not the calling test.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A saved game of ours, with enough records to span many pages.
std::map<std::string, StoreValue> savedGame() {
    std::map<std::string, StoreValue> save{
        {"saved", "saved"}, {"labelname", "zoom7"}, {"timeCount", 312}};
    for (int n = 1; n <= 34; ++n)
        save.insert_or_assign(
            "inven" + std::to_string(n),
            n <= 5 ? StoreValue(List{true, true, n, "i" + std::to_string(n)}) : StoreValue(List{}));
    // 150 texts of 300 characters make 45000 bytes, about eleven pages of 4096, so damage in the
    // middle of the file hits records and still leaves others to salvage.
    for (int n = 1; n <= 150; ++n)
        save.insert_or_assign("puzzle" + std::to_string(n),
                              StoreValue(std::string(300, char('a' + n % 26))));
    return save;
}

void fillStore(const fs::path& file) {
    // The store is closed when this function returns, so callers can then edit the file's raw
    // bytes.
    Store store(file);
    for (const auto& [key, value] : savedGame())
        store.write(key, value);
}

// Changes one byte inside the stored key `key`.
void damageKey(const fs::path& file, const std::string& key, char to) {
    auto bytes = readFile(file);
    auto at = bytes.find(key + "\"");  // the key as a cell holds it, before its JSON value
    if (at == std::string::npos) at = bytes.find(key);
    ASSERT_NE(at, std::string::npos);
    // Only the last byte of the key changes, so all lengths and offsets in the page stay right.
    // With "puzzle42" and '9' the cell then reads "puzzle49", a key the saved game already has:
    // order and uniqueness are broken, but the page still looks well formed.
    bytes[at + key.size() - 1] = to;
    writeFile(file, bytes);
}

// A file that this process cannot write: read-only rights, or for root, who
// writes through those, the immutable flag. False when neither holds.
bool makeUnwritable(const fs::path& file) {
    chmod(file.c_str(), 0444);
    // Trying to open for writing is the real test, since root passes the rights set above.
    int fd = open(file.c_str(), O_RDWR);
    if (fd < 0) return true;
    int flags = 0;
    // The flags are read first so that the others on the file are kept; the comma expression adds
    // the immutable bit and then writes them back.
    bool set = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
               (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    close(fd);
    return set && open(file.c_str(), O_RDWR) < 0;
}
void makeWritable(const fs::path& file) {
    int fd = open(file.c_str(), O_RDONLY);
    int flags = 0;
    // The flag has to go before the chmod below: the rights of an immutable file cannot be
    // changed, even by root, nor can the file be deleted.
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
    chmod(file.c_str(), 0644);
}

// Another process holding the store open, as a second copy of the game does.
class OtherCopy {
  public:
    explicit OtherCopy(const fs::path& file) {
        // Two pipes keep the processes in step: through `ready` the child tells that its store is
        // open, and through `done` it learns that the parent has finished.
        int ready[2], done[2];
        if (pipe(ready) != 0 || pipe(done) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // The child must drop its own copy of the write end, or its read on `done` would never
            // see the end of the pipe.
            close(done[1]);
            Store store(file);
            char c = store.isSaving() ? 'y' : 'n';
            if (write(ready[1], &c, 1) != 1) _exit(2);
            (void)read(done[0], &c, 1);  // until the parent is done
            // _exit skips destructors and exit handlers, so the child does not run the test
            // program's own cleanup. The store's lock goes when the kernel closes the descriptors.
            _exit(0);
        }
        // With the parent's write end closed, a child that dies before reporting ends the read
        // below instead of leaving it blocked.
        close(ready[1]);
        close(done[0]);
        done_ = done[1];
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c != 'y') throw std::runtime_error("no other copy");
        close(ready[0]);
    }
    ~OtherCopy() {
        // Closing the pipe ends the child's read. Waiting for it afterwards ensures that its hold
        // on the store is gone before the test goes on.
        close(done_);
        waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = -1;
    int done_ = -1;
};

// What expectSees checks through the store's interface right after opening, before the test writes
// anything.
enum class Sees {
    Nothing,    // the store cannot be used; a new game
    FreshGame,  // an empty store
    Salvaged,   // what could be read of the save, each value as it was
    SavedGame,  // the whole save (the saved marker present, readable or not)
};
// What the folder must hold after the store has been written to, closed and, where it was saving,
// opened again.
enum class Disk {
    Untouched,    // the file where it was, byte for byte
    MovedAside,   // its bytes under a `.bad-` name, a fresh store in its place
    CopiedAside,  // a `.kept-` copy holding what the file held
};

// One row of the table: how to break a file, and what the store must then show, accept, leave on
// disk and trace.
struct Fault {
    const char* name;
    // Makes the fault on a file; returns what must live while the store is open.
    std::function<std::shared_ptr<void>(const fs::path&)> make;
    Sees sees;
    // The expected result of both write() and isSaving().
    bool saving;
    Disk disk;
    // Text that must occur in the one line traced on opening.
    const char* trace;
};

// Lets a one-line lambda do its work and return an empty pointer through the comma operator, for
// faults that need nothing kept alive.
std::shared_ptr<void> none() {
    return nullptr;
}

const Fault kFaults[] = {
    {"garbage", [](const fs::path& f) { return writeFile(f, randomBytes(5000, 1)), none(); },
     Sees::FreshGame, true, Disk::MovedAside, "0 rows saved"},
    {"garbage with journals",
     [](const fs::path& f) {
         // The junk files carry the names SQLite looks for beside a database, so a fresh store
         // under the same name must not be spoiled by them.
         writeFile(f, randomBytes(5000, 2));
         for (const char* j : {"-wal", "-journal", "-shm"})
             writeFile(f.string() + j, "junk");
         return none();
     },
     Sees::FreshGame, true, Disk::MovedAside, "moved aside"},
    {"foreign tables",
     [](const fs::path& f) {
         runSql(f, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('a')");
         return none();
     },
     Sees::FreshGame, true, Disk::MovedAside, "not a store's"},
    {"our version, no store table",
     [](const fs::path& f) {
         // A matching version number alone does not make the file ours; the table is missing, so
         // there is nothing to salvage.
         return runSql(f, "CREATE TABLE other(x); PRAGMA user_version = 1"), none();
     },
     Sees::FreshGame, true, Disk::MovedAside, "moved aside"},
    {"damaged pages",
     [](const fs::path& f) {
         fillStore(f);
         // The replaced range is bytes 24576 to 57343. replace() throws if the file ends before
         // 24576, so savedGame() has to stay large enough.
         auto bytes = readFile(f);
         // Keep the first pages, scramble the middle ones.
         bytes.replace(6 * 4096, 8 * 4096, randomBytes(8 * 4096, 3));
         writeFile(f, bytes);
         return none();
     },
     Sees::Salvaged, true, Disk::MovedAside, "rows saved into a fresh store"},
    {"truncated",
     [](const fs::path& f) {
         fillStore(f);
         fs::resize_file(f, fs::file_size(f) / 2);
         return none();
     },
     Sees::Salvaged, true, Disk::MovedAside, "rows saved into a fresh store"},
    {"a key byte out of order",
     [](const fs::path& f) { return fillStore(f), damageKey(f, "puzzle42", '9'), none(); },
     Sees::Salvaged, true, Disk::MovedAside, "rows saved into a fresh store"},
    {"table without its primary key",
     [](const fs::path& f) {
         fillStore(f);
         // Copies all rows into a table of the same name without the key constraint. Every value
         // is still readable, hence SavedGame although the file is moved aside.
         runSql(f,
                "CREATE TABLE e2(key TEXT NOT NULL, value TEXT NOT NULL);"
                "INSERT INTO e2 SELECT * FROM entries; DROP TABLE entries;"
                "ALTER TABLE e2 RENAME TO entries");
         return none();
     },
     Sees::SavedGame, true, Disk::MovedAside, "out of shape"},
    {"newer schema version",
     [](const fs::path& f) { return fillStore(f), runSql(f, "PRAGMA user_version = 2"), none(); },
     Sees::SavedGame, false, Disk::Untouched, "newer build"},
    {"an extra index",
     [](const fs::path& f) {
         fillStore(f);
         // The version number is left alone here: an index we do not know is enough for the file
         // to count as a newer build's and be left unchanged.
         runSql(f, "CREATE INDEX by_value ON entries(value)");
         return none();
     },
     Sees::SavedGame, false, Disk::Untouched, "newer build"},
    {"undecodable saved marker",
     [](const fs::path& f) {
         fillStore(f);
         // The row stays and only its JSON is cut short, so the key is still present while its
         // value cannot be decoded.
         runSql(f, "UPDATE entries SET value = '[tr' WHERE key = 'saved'");
         return none();
     },
     Sees::SavedGame, true, Disk::CopiedAside, "\"saved\" are unreadable"},
    {"read-only file",
     [](const fs::path& f) -> std::shared_ptr<void> {
         fillStore(f);
         // An empty pointer tells the test that the fault could not be made; the test reports that
         // as a failure.
         if (!makeUnwritable(f)) return nullptr;
         // The int only makes the pointer non-null, so that it differs from the failed case above.
         // The deleter's real work is to make the file writable again.
         return std::shared_ptr<void>(new int(0), [f](void* p) {
             makeWritable(f);
             delete static_cast<int*>(p);
         });
     },
     Sees::SavedGame, false, Disk::Untouched, "read-only"},
    {"held by another copy",
     [](const fs::path& f) -> std::shared_ptr<void> {
         fillStore(f);
         // The other process lives as long as this pointer, and so does its hold on the store.
         return std::make_shared<OtherCopy>(f);
     },
     Sees::SavedGame, false, Disk::Untouched, "another copy of the game"},
    {"folder in the way of the file",
     [](const fs::path& f) { return fs::create_directory(f), none(); }, Sees::Nothing, false,
     Disk::Untouched, "cannot open"},
};

std::vector<fs::path> filesNamed(const TempDir& dir, const std::string& part) {
    std::vector<fs::path> found;
    // Log and shared-memory files are left out, so a database set aside together with its log
    // counts once.
    for (const auto& name : dir.files())
        if (name.find(part) != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(dir / name);
    return found;
}

void expectSees(const Store& store, Sees sees) {
    const auto save = savedGame();
    switch (sees) {
        case Sees::Nothing:
            EXPECT_FALSE(store.isOpen());
            EXPECT_TRUE(store.keys().empty());
            break;
        case Sees::FreshGame:
            EXPECT_TRUE(store.keys().empty());
            break;
        case Sees::Salvaged: {
            auto keys = store.keys();
            // How many rows survive depends on the damage, so one is enough. What matters is that
            // a surviving key of the save has its exact value; keys the save does not know are
            // passed over, as damage may have altered them.
            EXPECT_GT(keys.size(), 0u) << "nothing saved from the damaged file";
            for (const auto& key : keys)
                if (save.count(key)) {
                    EXPECT_EQ(store.read(key), save.at(key)) << key;
                }
            break;
        }
        case Sees::SavedGame:
            // Only the presence of the marker is checked, because one of the faults makes its
            // value unreadable.
            EXPECT_TRUE(store.contains("saved"));
            for (const auto& [key, value] : save)
                if (key != "saved") {
                    EXPECT_EQ(store.read(key), value) << key;
                }
            break;
    }
}

TEST(StoreFaults, WhatThePlayerSeesAndWhatIsKept) {
    for (const auto& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        const auto file = dir / "EPISODE1.sqlite";
        // Declared after `dir`, so the fault is undone before the folder goes, even when an ASSERT
        // leaves the test early.
        auto keep = fault.make(file);
        if (std::string(fault.name) == "read-only file" && !keep) {
            ADD_FAILURE() << "this machine cannot make a file unwritable";
            continue;
        }
        const bool isFile = fs::is_regular_file(file);
        // Taken after the fault is made and before the store opens, so it is what the store itself
        // found. A folder has no bytes to compare.
        const auto original = isFile ? readFile(file) : "";
        {
            TraceCapture traces;
            Store store(file);
            expectSees(store, fault.sees);
            // Exactly one line, however many things are wrong with the file.
            ASSERT_EQ(traces.lines.size(), 1u) << "said once";
            EXPECT_TRUE(traces.contains(file.string())) << traces.lines[0];
            EXPECT_TRUE(traces.contains(fault.trace)) << traces.lines[0];

            // Overwrites a key of the save twenty times; the last value is 19, which the reopened
            // store must return.
            for (int i = 0; i < 20; ++i)
                EXPECT_EQ(store.write("puzzle9", i), fault.saving);
            EXPECT_EQ(traces.lines.size(), 1u) << "refused writes are not traced one by one";
            EXPECT_EQ(store.isSaving(), fault.saving);
        }
        // Lifts the fault first: the other copy ends or the file becomes writable again, before
        // the files are looked at.
        keep.reset();
        if (fault.saving) {
            TraceCapture traces;
            Store reopened(file);
            EXPECT_EQ(reopened.read("puzzle9"), StoreValue(19));
            // A store copied aside still holds its unreadable marker and may trace again on
            // reopening. lines[0] is evaluated only when the expectation fails, and then there is
            // a line.
            EXPECT_TRUE(traces.lines.empty() || fault.disk == Disk::CopiedAside) << traces.lines[0];
        }

        auto moved = filesNamed(dir, ".bad-");
        auto copied = filesNamed(dir, ".kept-");
        switch (fault.disk) {
            case Disk::Untouched:
                EXPECT_TRUE(moved.empty() && copied.empty());
                if (isFile) {
                    EXPECT_EQ(readFile(file), original);
                }
                break;
            case Disk::MovedAside:
                ASSERT_EQ(moved.size(), 1u);
                EXPECT_EQ(readFile(moved[0]), original);
                break;
            case Disk::CopiedAside: {
                // At least one, since the reopening above may have made a further copy.
                ASSERT_GE(copied.size(), 1u);
                sqlite3* db = nullptr;
                ASSERT_EQ(sqlite3_open(copied[0].c_str(), &db), SQLITE_OK);
                sqlite3_stmt* s = nullptr;
                // Read with plain SQLite, because the store reports this value as missing; the
                // copy must hold the broken text itself.
                sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'saved'", -1, &s,
                                   nullptr);
                ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
                EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "[tr");
                sqlite3_finalize(s);
                sqlite3_close(db);
                break;
            }
        }
    }
}

// A key out of order passes a quick check, and writes that returned were then
// lost on the next open; the full check sends the store through a salvage.
TEST(StoreFaults, WritesAfterADamagedKeyReadBackAfterReopen) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    fillStore(file);
    damageKey(file, "puzzle42", '9');
    const auto save = savedGame();
    {
        TraceCapture traces;
        Store store(file);
        int n = 0;
        // Numbers the keys in map order. The loop after reopening walks the same order, so each
        // key must return its own number. All keys are written, so rows lost in the salvage do not
        // matter.
        for (const auto& [key, value] : save)
            ASSERT_TRUE(store.write(key, ++n)) << key;
    }
    Store reopened(file);
    int n = 0;
    for (const auto& [key, value] : save)
        EXPECT_EQ(reopened.read(key), StoreValue(++n)) << key;
}

// While another program holds a foreign file open, its log outlives our look at
// it; the log goes aside with the file instead of being replayed into ours.
TEST(StoreFaults, LogOfABadFileGoesAsideWithIt) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode = WAL; CREATE TABLE players(name TEXT);"
                           "INSERT INTO players VALUES('a')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // SQLite removes the log when the last connection closes; `other` stays open to keep it there.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    {
        TraceCapture traces;
        Store store(file);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(traces.contains("moved aside"));
        auto aside = filesNamed(dir, ".bad-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(fs::exists(aside[0].string() + "-wal"));
        EXPECT_TRUE(store.write("saved", "saved"));
    }
    sqlite3_close(other);
    Store reopened(file);
    // A single key shows that our write survived and that nothing from the foreign log entered the
    // fresh store.
    EXPECT_EQ(reopened.keys(), std::vector<std::string>{"saved"});
}

TEST(StoreFaults, SecondBadFileGetsItsOwnAsideName) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    TraceCapture traces;
    for (unsigned seed : {4u, 5u}) {
        // In the second round this overwrites the fresh store left by the first, so the same path
        // goes bad twice and the first file set aside must not be replaced.
        writeFile(file, randomBytes(3000, seed));
        Store store(file);
        EXPECT_TRUE(store.isOpen());
    }
    EXPECT_EQ(filesNamed(dir, ".bad-").size(), 2u);
}

TEST(StoreFaults, UnreadableValueReadsAsMissingAndSparesTheRest) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    // The temporary store closes at the end of this statement, before plain SQL touches the file.
    Store(file).write("good", 1);
    // Three ways to be unreadable: cut-off JSON, an object, which no value stands for, and
    // 4294967296, which is above the largest int, 2147483647.
    runSql(file,
           "INSERT INTO entries VALUES('broken', '[true, tr'), ('object', '{\"a\": 1}'),"
           "('wide', '4294967296')");
    TraceCapture traces;
    Store store(file);
    for (const char* key : {"broken", "object", "wide"}) {
        EXPECT_EQ(store.read(key), std::nullopt) << key;
        // The key counts as present although its value reads as missing.
        EXPECT_TRUE(store.contains(key)) << key;
        EXPECT_TRUE(traces.contains(std::string("\"") + key + "\" is unreadable")) << key;
    }
    EXPECT_EQ(store.read("good"), StoreValue(1));
    // Writing over an unreadable value makes the key usable again.
    EXPECT_TRUE(store.write("broken", 2));
    EXPECT_EQ(store.read("broken"), StoreValue(2));
}

// Another program (not a copy of the game) holding the store's write lock:
// the first write waits a moment and fails, and the store then stops saving
// rather than waiting again at every write.
TEST(StoreFaults, StoreLockedByAnotherProgramStopsSavingOnce) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    fillStore(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        TraceCapture traces;
        Store store(file);
        // Reading must still work while the other connection holds its lock.
        EXPECT_EQ(store.read("labelname"), StoreValue("zoom7"));
        for (int i = 0; i < 20; ++i)
            EXPECT_FALSE(store.write("puzzle9", i));
        EXPECT_FALSE(store.isSaving());
        // Twenty refused writes leave one trace.
        ASSERT_EQ(traces.lines.size(), 1u);
        EXPECT_TRUE(traces.contains("another program holds the store"));
    }
    // The lock is released before the last check, which shows that the refused writes did no harm
    // to the save.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Store(file).read("labelname"), StoreValue("zoom7"));
}

TEST(StoreFaults, EmptyFileIsAFreshStoreNotABadOne) {
    TempDir dir;
    // SQLite takes a file of zero bytes for an empty database, so there is nothing to move aside
    // or trace.
    writeFile(dir / "s.sqlite", "");
    TraceCapture traces;
    Store store(dir / "s.sqlite");
    EXPECT_TRUE(store.write("saved", "saved"));
    EXPECT_TRUE(traces.lines.empty());
}

TEST(StoreFaults, FileInTheWayOfTheFolderIsTracedAndLeftAlone) {
    TempDir dir;
    writeFile(dir / "blocker", "x");
    TraceCapture traces;
    // The parent of this path is a regular file, so the store's folder cannot be created.
    Store store(dir / "blocker" / "s.sqlite");
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(traces.contains("cannot open"));
    EXPECT_FALSE(store.write("saved", "saved"));
    // The file in the way keeps its content, even after the refused write.
    EXPECT_EQ(readFile(dir / "blocker"), "x");
}

}  // namespace
}  // namespace lark
