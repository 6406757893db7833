/*
 * Checks the store against real SQLite files in scratch folders: what is written reads back with
 * the same kind and value, through the same holder, a second holder or a later one. Values that
 * could not be read back are refused and leave the old entry in place. Named stores are found
 * through XDG_DATA_HOME and HOME, which EnvVar changes for one scope and then puts back, so the
 * tests do not touch the user's own data or affect each other. TraceCapture shows that a refusal
 * or a missing data directory is also reported.
 */
#include "store/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "store/store_path.h"
#include "store/tests/store_fixtures.h"

namespace lark {
namespace {

using List = StoreValue::List;
using testing::TempDir;
using testing::TraceCapture;

// Sets an environment variable for the life of the object.
class EnvVar {
  public:
    // A null `value` unsets the variable. The old value is copied into a string because setenv may
    // invalidate what getenv returned. `name` is kept as a pointer and must outlive the object;
    // the tests pass literals.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, which differs from set but empty,
    // so it is unset again.
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// One entry for each kind and its edge cases. "wholeReal" must come back as a real and not as the
// int 3, and "nul" gives its length because a plain literal would end at the zero byte. Keys must
// be distinct, since the test compares the key count with the table size.
const std::pair<const char*, StoreValue> kEveryKind[] = {
    {"int", 7},
    {"negative", -42},
    {"intMin", std::numeric_limits<int>::min()},
    {"intMax", std::numeric_limits<int>::max()},
    {"real", 0.1},
    {"wholeReal", 3.0},
    {"hugeReal", 1e300},
    {"tinyReal", 5e-324},
    {"true", true},
    {"false", false},
    {"text", "saved"},
    {"emptyText", ""},
    {"quotes", "a \"b\" 'c' \\ ; DROP TABLE entries; --"},
    {"unicode", "\xe4\xb8\xad\xe6\x96\x87 \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"},
    {"nul", std::string("a\0b", 3)},
    {"emptyList", List{}},
    {"slot", List{true, true, 7, "i7"}},
    {"nested", List{1, List{2.5, List{false, ""}}, "x"}},
};

TEST(Store, EveryKindReadsBackAsWrittenAfterReopen) {
    TempDir dir;
    {
        // The inner scope closes this store, so the second round of reads has to come from the
        // file.
        Store store(dir / "s.sqlite");
        ASSERT_TRUE(store.isOpen());
        for (const auto& [key, value] : kEveryKind) {
            EXPECT_TRUE(store.write(key, value)) << key;
            EXPECT_EQ(store.read(key), value) << key;
        }
    }
    Store reopened(dir / "s.sqlite");
    for (const auto& [key, value] : kEveryKind)
        EXPECT_EQ(reopened.read(key), value) << key;
    // Shows that no extra keys were added beside those in the table.
    EXPECT_EQ(reopened.keys().size(), std::size(kEveryKind));
}

TEST(Store, MissingOverwriteKeysAndClear) {
    TempDir dir;
    Store store(dir / "s.sqlite");
    EXPECT_EQ(store.read("saved"), std::nullopt);
    store.write("saved", "saved");
    store.write("puzzle6", 1);
    store.write("puzzle6", List{});  // a key takes whatever kind is written last
    store.write("", 0);              // keys are any text, the empty one too
    EXPECT_EQ(store.read("puzzle6"), StoreValue(List{}));
    // Keys come back in text order, not in the order of writing, and "puzzle6" is listed once
    // although it was written twice.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"", "puzzle6", "saved"}));

    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.read("saved"), std::nullopt);
    // Clearing empties the store but leaves it open for writing.
    store.write("languge", "english");
    Store reopened(dir / "s.sqlite");
    EXPECT_EQ(reopened.keys(), std::vector<std::string>{"languge"});
}

// The scenario runner reads a store that the game under test holds open; no
// statement may keep an old snapshot of it.
TEST(Store, TwoHoldersOfOneFileSeeEachOthersWrites) {
    TempDir dir;
    Store game(dir / "s.sqlite");
    Store watcher(dir / "s.sqlite");
    game.write("saved", "saved");
    EXPECT_EQ(watcher.read("saved"), StoreValue("saved"));
    EXPECT_EQ(watcher.keys(), std::vector<std::string>{"saved"});
    // Both holders write the same key in turn, and the later value, 2, is the one that stands.
    watcher.write("puzzle6", 1);
    game.write("puzzle6", 2);
    EXPECT_EQ(watcher.read("puzzle6"), StoreValue(2));
    watcher.clear();
    EXPECT_EQ(game.read("saved"), std::nullopt);
}

TEST(Store, RefusesValuesThatWouldNotReadBack) {
    TempDir dir;
    Store store(dir / "s.sqlite");
    store.write("k", 1);
    // JSON has no number for NaN or infinity, and the bytes ff and fe do not occur in UTF-8. The
    // nested list shows that the check goes down into inner lists.
    const StoreValue refused[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        List{1, List{-std::numeric_limits<double>::infinity()}},
        "\xff\xfe not UTF-8",
    };
    for (const auto& value : refused) {
        // A new capture for each value, so that an earlier refusal's trace can't satisfy this
        // check.
        TraceCapture traces;
        EXPECT_FALSE(store.write("k", value)) << value;
        EXPECT_TRUE(traces.contains("\"k\" not written")) << value;
    }
    // A refused write leaves the earlier value, 1, as it was.
    EXPECT_EQ(store.read("k"), StoreValue(1));
}

TEST(Store, NamedStoresLiveApartPerPackageUnderTheDataDirectory) {
    TempDir dir;
    // Must be set before openNamed, which takes the data directory from the environment.
    EnvVar xdg("XDG_DATA_HOME", dir.path().c_str());
    {
        auto g1 = Store::openNamed("G1", "EPISODE1");
        auto g2 = Store::openNamed("G2", "EPISODE1");
        EXPECT_EQ(g1.file(), dir / "larkmoor-escapes/G1/EPISODE1.sqlite");
        g1.write("puzzle6", 1);
        g2.write("puzzle6", 2);
        // Both stores are called EPISODE1, so this would wipe g1's entry too if the package were
        // not part of the path.
        g2.clear();
        EXPECT_EQ(g1.read("puzzle6"), StoreValue(1));
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "larkmoor-escapes/G2/EPISODE1.sqlite"));
    EXPECT_EQ(Store::openNamed("G1", "EPISODE1").read("puzzle6"), StoreValue(1));
    EXPECT_EQ(Store::openNamed("G1", "OTHER").read("puzzle6"), std::nullopt);
}

TEST(StorePath, DataDirectoryFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"/data", "/home/u", "/data"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {"", "/home/u", "/home/u/.local/share"},
        {"relative/data", "/home/u", "/home/u/.local/share"},
        {nullptr, nullptr, std::nullopt},
    };
    // XDG_DATA_HOME counts when it is an absolute path; unset, empty or relative, it gives way to
    // HOME with .local/share added. With neither variable there is no directory at all.
    for (const auto& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(userDataDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(StorePath, NamesAreLettersAndDigitsOnly) {
    for (const char* good : {"G1", "EPISODE1", "a", "Z9z"})
        EXPECT_TRUE(isStoreName(good)) << good;
    // A name becomes part of a file path, so separators and dots are refused. An absolute name
    // such as "/etc" would even replace the folder it is joined to.
    for (const char* bad :
         {"", "..", "../G1", "G1/x", "G 1", "G-1", "G_1", ".G1", "G1\n", "\xc3\xa9", "/etc"}) {
        EXPECT_FALSE(isStoreName(bad)) << bad;
        EXPECT_THROW(storeFile(bad, "EPISODE1"), std::invalid_argument) << bad;
        EXPECT_THROW(Store::openNamed("G1", bad), std::invalid_argument) << bad;
    }
}

TEST(Store, WithoutDataDirectoryItTracesAndKeepsGoing) {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    // Starts before openNamed so that a trace made while opening is caught as well.
    TraceCapture traces;
    auto store = Store::openNamed("G1", "EPISODE1");
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.write("saved", "saved"));
    EXPECT_EQ(store.read("saved"), std::nullopt);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_TRUE(traces.contains("no data directory"));
}

}  // namespace
}  // namespace lark
