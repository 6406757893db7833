// Bad store files: the store moves them aside and starts afresh, and never
// moves a file it merely cannot use.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <random>

#include "store/store.h"
#include "store/tests/store_fixtures.h"

namespace lark {
namespace {

using testing::TempDir;
using testing::TraceCapture;
namespace fs = std::filesystem;

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(rng());
    return bytes;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of ours holding enough to span many pages.
void fillStore(const fs::path& file) {
    Store store(file);
    for (int i = 0; i < 200; ++i)
        store.write("k" + std::to_string(i), std::string(500, 'v'));
}

struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const BadFile kBadFiles[] = {
    {"garbage", [](const fs::path& f) { writeFile(f, randomBytes(5000, 1)); }},
    {"garbage with journals",
     [](const fs::path& f) {
         writeFile(f, randomBytes(5000, 2));
         for (const char* j : {"-wal", "-journal", "-shm"})
             writeFile(f.string() + j, "junk");
     }},
    {"foreign tables",
     [](const fs::path& f) {
         runSql(f, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('a')");
     }},
    {"unknown schema version",
     [](const fs::path& f) {
         fillStore(f);
         runSql(f, "PRAGMA user_version = 99");
     }},
    {"our version, another table",
     [](const fs::path& f) { runSql(f, "CREATE TABLE other(x); PRAGMA user_version = 1"); }},
    {"damaged pages",
     [](const fs::path& f) {
         fillStore(f);
         auto bytes = readFile(f);
         ASSERT_GT(bytes.size(), 8 * 4096u);
         // Keep the header page, scramble the rest.
         bytes.replace(4096, bytes.size() - 4096, randomBytes(bytes.size() - 4096, 3));
         writeFile(f, bytes);
     }},
    {"truncated",
     [](const fs::path& f) {
         fillStore(f);
         fs::resize_file(f, fs::file_size(f) / 2);
     }},
};

std::optional<fs::path> asideFile(const TempDir& dir) {
    for (const auto& name : dir.files()) {
        if (name.find(".bad-") != std::string::npos) return dir / name;
    }
    return std::nullopt;
}

TEST(StoreCorrupt, BadFileIsMovedAsideAndAFreshStoreStarts) {
    for (const auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        const auto file = dir / "EPISODE1.sqlite";
        bad.make(file);
        const auto original = readFile(file);

        TraceCapture traces;
        Store store(file);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.keys().empty());
        ASSERT_EQ(traces.lines.size(), 1u);
        EXPECT_TRUE(traces.contains(file.string()));
        EXPECT_TRUE(traces.contains("moved aside"));

        // The old bytes are kept, untouched, under a new name beside the store.
        auto aside = asideFile(dir);
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(readFile(*aside), original);

        EXPECT_TRUE(store.write("saved", "saved"));
        traces.lines.clear();
        Store reopened(file);
        EXPECT_TRUE(traces.lines.empty());
        EXPECT_EQ(reopened.keys(), std::vector<std::string>{"saved"});
    }
}

// While another program holds a foreign file open, its log outlives our look at
// it; the log goes aside with the file instead of being replayed into ours.
TEST(StoreCorrupt, LogOfABadFileGoesAsideWithIt) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode = WAL; CREATE TABLE players(name TEXT);"
                           "INSERT INTO players VALUES('a')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    {
        TraceCapture traces;
        Store store(file);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(traces.contains("moved aside"));
        auto aside = asideFile(dir);
        ASSERT_TRUE(aside.has_value());
        EXPECT_TRUE(fs::exists(aside->string() + "-wal"));
        EXPECT_TRUE(store.write("saved", "saved"));
    }
    sqlite3_close(other);
    Store reopened(file);
    EXPECT_EQ(reopened.keys(), std::vector<std::string>{"saved"});
}

TEST(StoreCorrupt, SecondBadFileGetsItsOwnAsideName) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    TraceCapture traces;
    for (unsigned seed : {4u, 5u}) {
        writeFile(file, randomBytes(3000, seed));
        Store store(file);
        EXPECT_TRUE(store.isOpen());
    }
    EXPECT_EQ(dir.files().size(), 3u) << "the store and two aside files";
}

TEST(StoreCorrupt, UnreadableValueReadsAsMissingAndSparesTheRest) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    Store(file).write("good", 1);
    runSql(file,
           "INSERT INTO entries VALUES('broken', '[true, tr'), ('object', '{\"a\": 1}'),"
           "('wide', '4294967296')");
    TraceCapture traces;
    Store store(file);
    for (const char* key : {"broken", "object", "wide"}) {
        EXPECT_EQ(store.read(key), std::nullopt) << key;
        EXPECT_TRUE(traces.contains(std::string("\"") + key + "\" is unreadable")) << key;
    }
    EXPECT_EQ(store.read("good"), StoreValue(1));
    EXPECT_TRUE(store.write("broken", 2));
    EXPECT_EQ(store.read("broken"), StoreValue(2));
}

TEST(StoreCorrupt, EmptyFileIsAFreshStoreNotABadOne) {
    TempDir dir;
    writeFile(dir / "s.sqlite", "");
    TraceCapture traces;
    Store store(dir / "s.sqlite");
    EXPECT_TRUE(store.write("saved", "saved"));
    EXPECT_TRUE(traces.lines.empty());
}

// Files that may be fine but cannot be used are left exactly where they are.
TEST(StoreCorrupt, UnusablePlaceIsTracedAndNothingIsMoved) {
    struct Case {
        const char* name;
        std::function<fs::path(const TempDir&)> make;
    } cases[] = {
        {"folder in the way of the file",
         [](const TempDir& d) {
             fs::create_directory(d / "s.sqlite");
             return d / "s.sqlite";
         }},
        {"file in the way of the folder",
         [](const TempDir& d) {
             writeFile(d / "blocker", "x");
             return d / "blocker" / "s.sqlite";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto file = c.make(dir);
        auto before = dir.files();
        TraceCapture traces;
        Store store(file);
        EXPECT_FALSE(store.isOpen());
        EXPECT_TRUE(traces.contains("cannot open"));
        EXPECT_FALSE(store.write("saved", "saved"));
        EXPECT_FALSE(store.clear());
        EXPECT_EQ(store.read("saved"), std::nullopt);
        EXPECT_EQ(dir.files(), before);
    }
}

}  // namespace
}  // namespace lark
