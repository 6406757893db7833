// The store under a process that dies mid-write and under a full disk, each
// played out in a child process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "store/store.h"
#include "store/tests/store_fixtures.h"

namespace lark {
namespace {

using List = StoreValue::List;
using testing::TempDir;
using testing::TraceCapture;

// Some records span several pages, so a torn write would show.
StoreValue record(int i) {
    return List{true, i % 2 == 0, i, "i" + std::to_string(i), std::string(i % 5 * 3000, 'r')};
}

// A child process that reports integers to its parent through a pipe.
class Child {
  public:
    template <class Body>
    explicit Child(Body body) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            close(fds[0]);
            _exit(body(fds[1]));
        }
        close(fds[1]);
        in_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) finish(SIGKILL);
        close(in_);
    }

    static void report(int fd, int n) {
        if (write(fd, &n, sizeof n) != sizeof n) _exit(90);
    }
    // Blocks for the next report; none once the child has gone.
    std::optional<int> next() {
        int n;
        size_t got = 0;
        while (got < sizeof n) {
            ssize_t r = read(in_, reinterpret_cast<char*>(&n) + got, sizeof n - got);
            if (r <= 0) return std::nullopt;
            got += r;
        }
        return n;
    }
    // Sends `signal` (0: none) and waits; the wait status.
    int finish(int signal = 0) {
        if (signal) kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
};

TEST(StoreCrash, KilledWriterNeverLosesAReturnedWriteNorCorruptsTheStore) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::vector<int> returned;
    int start = 0;
    // Many short rounds: a torn write across pages shows only when a kill lands
    // inside one, and the kills must keep hitting a store that grows.
    for (int round = 0; round < 40; ++round) {
        Child child([&](int out) {
            Store store(file);
            for (int i = start; i < start + 1000000; ++i) {
                if (!store.write("k" + std::to_string(i), record(i))) return 2;
                if (!store.write("last", i)) return 3;
                Child::report(out, i);
            }
            return 0;
        });
        // Kill at random moments: before the store is even open in some rounds,
        // after some writes in the others.
        int waitFor = std::uniform_int_distribution(0, 30)(rng);
        for (int n = 0; n < waitFor; ++n) {
            auto i = child.next();
            ASSERT_TRUE(i.has_value()) << "child ended early";
            returned.push_back(*i);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(rng)));
        int status = child.finish(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        while (auto i = child.next())
            returned.push_back(*i);
        if (!returned.empty()) start = returned.back() + 1;

        TraceCapture traces;
        Store store(file);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
        for (int i : returned)
            ASSERT_EQ(store.read("k" + std::to_string(i)), record(i));
        if (!returned.empty()) {
            // The write after the last report may have returned before the kill.
            auto last = store.read("last");
            ASSERT_TRUE(last && last->as<int>());
            EXPECT_GE(*last->as<int>(), returned.back());
            EXPECT_LE(*last->as<int>(), returned.back() + 1);
        }
    }
    EXPECT_GT(returned.size(), 0u);
    for (const auto& name : dir.files())
        EXPECT_EQ(name.find(".bad-"), std::string::npos) << name;
}

TEST(StoreCrash, FullDiskFailsTheWriteWithATraceAndKeepsEarlierWrites) {
    TempDir dir;
    const auto file = dir / "s.sqlite";
    const std::string filler(4096, 'x');
    Child child([&](int out) {
        // Files may grow to 256 KiB; the store meets it as a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{256 * 1024, 256 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        TraceCapture traces;
        Store store(file);
        if (!store.isOpen()) return 11;
        int written = 0;
        while (written < 10000 && store.write("k" + std::to_string(written), filler))
            ++written;
        if (written == 10000) return 12;
        if (!traces.contains("not written")) return 13;
        if (store.read("k0") != StoreValue(filler)) return 14;
        Child::report(out, written);
        return 0;
    });
    auto written = child.next();
    int status = child.finish();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(written.has_value());
    EXPECT_GT(*written, 0);

    Store store(file);
    EXPECT_EQ(store.keys().size(), static_cast<size_t>(*written));
    EXPECT_EQ(store.read("k" + std::to_string(*written - 1)), StoreValue(filler));
}

}  // namespace
}  // namespace lark
