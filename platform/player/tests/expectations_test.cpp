// Expectations on the recording services, through a host whose logs a test
// fills: sounds since the last sound check, the last page and whole-URL
// patterns, counts, and store entries that keep integers and reals apart.
#include <gtest/gtest.h>

#include <map>

#include "player/tests/fixture_game.h"
#include "player/tests/scenario_helpers.h"

namespace lark {
namespace {

using testing::failsAt;
using testing::play;

// Each override returns a plain member that the test writes directly, so a script can be checked
// against a log without the game producing it.
struct RecordingHost : testing::FixtureHost {
    std::vector<std::string> sounds, pages;
    int banners = 0;
    std::map<std::string, nlohmann::json> store;

    std::vector<std::string> soundsPlayed() override { return sounds; }
    std::vector<std::string> pagesOpened() override { return pages; }
    int bannerRequests() override { return banners; }
    std::optional<nlohmann::json> storeEntry(const std::string& key) override {
        // An absent key gives nullopt, which stays distinct from an entry holding a JSON null.
        auto it = store.find(key);
        if (it == store.end()) return std::nullopt;
        return it->second;
    }
};

TEST(ScenarioExpectations, SoundsCountOnlySinceTheLastSoundCheck) {
    RecordingHost host;
    host.sounds = {"click", "arrowsnd"};
    // One runner serves all three scripts because the count of sounds already seen lives in it; a
    // new runner would start from zero and find the first click again.
    ScenarioRunner runner(host);
    auto run = [&](const char* text) { runner.run(parseScript(text, ScenarioRunner::commands())); };
    run("expect sound click\n");
    // The only sound added after the first check. The second check uses it up, so the third has
    // nothing left to search and its message lists nothing.
    host.sounds.push_back("slide");
    run("expect sound slide\n");
    try {
        run("expect sound click\n");  // played, but before the last check
        FAIL();
    } catch (const ScenarioError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "'click' was not played since the last sound check (played: nothing)"),
                  std::string::npos)
            << e.what();
    }
}

TEST(ScenarioExpectations, PagesAndBanners) {
    RecordingHost host;
    EXPECT_TRUE(failsAt(host, "expect page https://a.example/\n", 1, "no page was opened"));
    // The last URL holds the first site's address percent-encoded, so the checks below also show
    // that a page is compared as written, without decoding.
    host.pages = {"https://a.example/x", "https://b.example/share?u=https%3A%2F%2Fa.example"};
    host.banners = 2;
    // C++ halves the backslashes: the script itself reads b\.example and share\?u=.*
    play(host,
         "expect pages 2\n"
         "expect banners 2\n"
         "expect page https://b.example/share?u=https%3A%2F%2Fa.example\n"
         "expect page-match https://b\\.example/share\\?u=.*\n");
    struct Case {
        const char* line;
        const char* reason;
    };
    // The first URL was opened, but it is not the last one. The pattern in the second case occurs
    // inside the last URL without covering all of it.
    const Case cases[] = {
        {"expect page https://a.example/x", "the last page opened is https://b.example/share"},
        {"expect page-match b\\.example", "the last page opened is"},  // must match all of it
        {"expect pages 1", "2 pages were opened"},
        {"expect banners 3", "2 banners were requested"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(failsAt(host, c.line, 1, c.reason)) << c.line;
}

TEST(ScenarioExpectations, StoreEntriesKeepTheirKinds) {
    RecordingHost host;
    host.store["inven1"] = nlohmann::json::parse(R"([true, true, 7, "i7"])");
    host.store["timeCount"] = nlohmann::json::parse("12.5");
    // Stored as an integer. The JSON library's own == treats 2 and 2.0 as equal, so the 2.0 case
    // below fails only if the check compares kinds as well as values.
    host.store["puzzle3"] = 2;
    play(host,
         "expect store inven1 [true, true, 7, \"i7\"]\n"
         "expect store timeCount 12.5\n"
         "expect store puzzle3 2\n"
         "expect no-store saved\n");
    struct Case {
        const char* line;
        const char* reason;
    };
    // The kind also counts inside an array, where 7.0 does not match 7, and an array that is
    // merely a prefix of the stored one is no match.
    const Case cases[] = {
        {"expect store puzzle3 2.0", "puzzle3 holds 2"},
        {"expect store inven1 [true, true, 7.0, \"i7\"]", "inven1 holds [true,true,7,\"i7\"]"},
        {"expect store inven1 [true, true, 7]", "inven1 holds"},
        {"expect store saved \"saved\"", "the store has no entry 'saved'"},
        {"expect no-store puzzle3", "puzzle3 holds 2"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(failsAt(host, c.line, 1, c.reason)) << c.line;
}

}  // namespace
}  // namespace lark
