/*
 * Tests the address check, the process-wide opener and the system opener. The first two use a
 * recording opener; the system opener runs against a script named by BROWSER, so real child
 * processes are started and collected. The refused addresses are shared by the tests of both
 * openers.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/tests/trace_capture.h"
#include "pages/page_opener.h"
#include "pages/system_page_opener.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

using testing::TraceCapture;

// Each entry must be refused with exactly one trace, since the tests compare the number of traces
// with the size of this array. The blank and the dash before "https" check that the scheme has to
// stand at the very start.
const char* kRefused[] = {
    "",
    "http://",
    "file:///etc/passwd",
    "javascript:alert(1)",
    "ftp://files.example/x",
    "mailto:a@example.com",
    " https://example.com",
    "-https://example.com",
    "--help",
    "httpx://example.com",
    "example.com",
};

TEST(PageOpener, OpensOnlyWebAddressesInOrder) {
    RecordingPageOpener opener;
    TraceCapture traces;
    opener.open("https://games.example/play.php?games&id=1");
    for (const char* url : kRefused)
        opener.open(url);
    // The scheme matches in any case, and the address is recorded as given, not folded to lower
    // case.
    opener.open("HTTP://Games.Example/");
    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{"https://games.example/play.php?games&id=1",
                                        "HTTP://Games.Example/"}));
    // One trace for each refusal also means that the two opened addresses left none.
    EXPECT_EQ(traces.lines.size(), std::size(kRefused));
}

TEST(PageOpener, CurrentOpenerIsTheSystemOneUnlessSet) {
    EXPECT_NE(dynamic_cast<SystemPageOpener*>(&pageOpener()), nullptr);
    auto recording = std::make_shared<RecordingPageOpener>();
    setPageOpener(recording);
    pageOpener().open("https://a.example/");
    EXPECT_EQ(recording->opened(), std::vector<std::string>{"https://a.example/"});
    // The opener is shared by the whole process, so the recording one must not stay behind for
    // later tests.
    setPageOpener(nullptr);
    EXPECT_NE(dynamic_cast<SystemPageOpener*>(&pageOpener()), nullptr);
}

// A stand-in browser: a script that writes its arguments, each ended by a NUL,
// to a file beside itself, then stays alive a moment.
class FakeBrowser : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the string must be writable and names the
        // directory only after the call.
        std::string pattern = fs::temp_directory_path() / "lark-pages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        script_ = dir_ / "fake browser";  // a blank in the name: no shell splits it either
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable and run. The script writes to args.tmp and renames it, so a
        // file named args already holds all the arguments. The final sleep keeps the process alive
        // long enough to be seen running.
        std::ofstream(script_) << "#!/bin/sh\n"
                                  "out=\"$(dirname \"$0\")/args\"\n"
                                  "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.tmp\"\n"
                                  "mv \"$out.tmp\" \"$out\"\n"
                                  "sleep 1\n";
        fs::permissions(script_, fs::perms::owner_all);
        // Left empty when BROWSER was not set, so that TearDown can tell an unset variable from an
        // empty one.
        if (const char* old = std::getenv("BROWSER")) oldBrowser_ = old;
        setenv("BROWSER", script_.c_str(), 1);
    }
    void TearDown() override {
        oldBrowser_ ? setenv("BROWSER", oldBrowser_->c_str(), 1) : unsetenv("BROWSER");
        fs::remove_all(dir_);
    }

    // The arguments the browser received, once it has written them.
    std::optional<std::vector<std::string>> receivedArguments() {
        const auto file = dir_ / "args";
        // Polls up to 1000 times, 10 ms apart, so a browser that never runs costs about ten
        // seconds and then gives nullopt.
        for (int i = 0; i < 1000 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!fs::exists(file)) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> args;
        // Splitting at NUL keeps blanks and line breaks inside an argument. The NUL after the last
        // argument ends it and adds no empty one.
        for (std::string arg; std::getline(in, arg, '\0');)
            args.push_back(arg);
        return args;
    }

    static bool reapedWithin(SystemPageOpener& opener, std::chrono::seconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (opener.reap() != 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    fs::path dir_;
    fs::path script_;
    std::optional<std::string> oldBrowser_;
};

TEST_F(FakeBrowser, AddressArrivesAsOneArgumentUntouchedByAnyShell) {
    // A shell reading this address would split it at the blank and create p1 or p2 through the two
    // substitutions. The missing files and the single argument together show that none did.
    const std::string url = "https://games.example/a b?x=1&y=$(touch " + (dir_ / "p1").string() +
                            ");z=`touch " + (dir_ / "p2").string() + "`|cat 'q' \"r\" *\\ >o <i";
    SystemPageOpener opener;
    opener.open(url);
    // The browser is still running: open did not wait for it.
    EXPECT_EQ(opener.reap(), 1u);

    auto args = receivedArguments();
    ASSERT_TRUE(args.has_value()) << "the fake browser never ran";
    EXPECT_EQ(*args, std::vector<std::string>{url});
    EXPECT_FALSE(fs::exists(dir_ / "p1"));
    EXPECT_FALSE(fs::exists(dir_ / "p2"));

    // Once it ends it is collected, leaving no zombie behind.
    EXPECT_TRUE(reapedWithin(opener, std::chrono::seconds(10)));
    // Asking for any child gives ECHILD only when the process has none left, running or ended.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(FakeBrowser, RefusedAddressStartsNothing) {
    SystemPageOpener opener;
    TraceCapture traces;
    for (const char* url : kRefused)
        opener.open(url);
    EXPECT_EQ(opener.reap(), 0u);
    EXPECT_EQ(traces.lines.size(), std::size(kRefused));
}

// A failed start must leave no pid in the list and one trace that names the program.
TEST_F(FakeBrowser, MissingBrowserIsTracedAndIgnored) {
    setenv("BROWSER", (dir_ / "no-such-browser").c_str(), 1);
    SystemPageOpener opener;
    TraceCapture traces;
    opener.open("https://games.example/");
    EXPECT_EQ(opener.reap(), 0u);
    ASSERT_EQ(traces.lines.size(), 1u);
    EXPECT_NE(traces.lines[0].find("no-such-browser"), std::string::npos);
}

}  // namespace
}  // namespace lark
