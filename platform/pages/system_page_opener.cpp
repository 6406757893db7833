/*
 * Starts the browser as a child process and keeps its pid until reap finds that it has ended.
 * Nothing here waits for a browser: launch and the destructor each make one non-blocking pass over
 * the list.
 */
#include "pages/system_page_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/trace.h"

extern char** environ;

namespace lark {

namespace {

std::string browserProgram() {
    // An empty BROWSER counts as unset.
    const char* browser = std::getenv("BROWSER");
    return browser && *browser ? browser : "xdg-open";
}

// The browser starts with default signal handling and nothing blocked,
// whatever this process ignores or blocks.
class SpawnAttributes {
  public:
    SpawnAttributes() {
        posix_spawnattr_init(&attr_);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attr_, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attr_, &signals);
        // Without these flags the spawn ignores both signal sets stored above.
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

  private:
    posix_spawnattr_t attr_;
};

}  // namespace

SystemPageOpener::~SystemPageOpener() {
    reap();
}

size_t SystemPageOpener::reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status;
        // With WNOHANG the result is 0 while the child runs, its pid once it has ended and -1 on
        // error. An interrupted call says nothing about the child, so its pid stays for the next
        // pass.
        pid_t r = waitpid(pid, &status, WNOHANG);
        // Gone (or reaped by someone else) unless it is still running.
        return r != 0 && !(r < 0 && errno == EINTR);
    });
    return running_.size();
}

void SystemPageOpener::launch(const std::string& url) {
    reap();
    std::string program = browserProgram();
    // argv takes pointers to non-const char, so the address is copied into a string of its own.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    SpawnAttributes attributes;
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, attributes.get(), argv, environ);
    // posix_spawnp returns the error number itself rather than setting errno. On failure there is
    // no child to remember.
    if (error != 0) {
        debugTrace("page not opened, cannot start " + program + ": " + std::strerror(error) + " (" +
                   url + ")");
        return;
    }
    running_.push_back(pid);
}

}  // namespace lark
