// One dlopen handle, closed exactly once; the loader decides when, because
// nothing that came from the library may outlive the close.
#pragma once

#include <string>

namespace lark {

class SharedLibrary {
  public:
    SharedLibrary() = default;
    // Opens `path` (a path, never a bare name: no search path is consulted) with
    // every symbol bound now and none shared with later libraries. Its ELF
    // headers are checked first, so a damaged file is an error, not a crash.
    static SharedLibrary open(const std::string& path, std::string& error);
    ~SharedLibrary() { close(); }
    SharedLibrary(SharedLibrary&& other) noexcept : handle_(other.handle_) {
        other.handle_ = nullptr;
    }
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    void* symbol(const char* name) const;
    void close();
    // Gives up the handle without closing it: the library stays mapped for good.
    void abandon() { handle_ = nullptr; }

    // Whether the library at `path` is mapped in this process now.
    static bool isLoaded(const std::string& path);

  private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* handle_ = nullptr;
};

}  // namespace lark
