/*
 * Guards a store with a non-blocking exclusive flock and shares it inside the process through weak
 * pointers keyed by lock path, so the lock ends when the last shared pointer is dropped.
 */
#include "store/store_hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>

namespace lark {

struct StoreHold {
    explicit StoreHold(int descriptor) : fd(descriptor) {}
    ~StoreHold() { close(fd); }  // the lock goes with the descriptor
    StoreHold(const StoreHold&) = delete;
    StoreHold& operator=(const StoreHold&) = delete;
    int fd;
};

namespace {
std::map<std::string, std::weak_ptr<StoreHold>>& holds() {
    static std::map<std::string, std::weak_ptr<StoreHold>> h;
    return h;
}
}  // namespace

HoldAttempt holdStore(const std::filesystem::path& file) {
    std::error_code ec;
    auto lock = std::filesystem::absolute(file, ec);
    if (ec) return {};
    lock += ".lock";
    auto& known = holds();
    // flock belongs to the open file description, so a second open() in this process would
    // conflict with our own lock and report heldElsewhere.
    if (auto held = known[lock.string()].lock()) return {held, false};

    if (lock.has_parent_path()) std::filesystem::create_directories(lock.parent_path(), ec);
    int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return {};
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close(), which may change errno. Only EWOULDBLOCK means another holder.
        int err = errno;
        close(fd);
        return {nullptr, err == EWOULDBLOCK};
    }
    auto hold = std::make_shared<StoreHold>(fd);
    known[lock.string()] = hold;
    return {hold, false};
}

}  // namespace lark
