/*
 * Wraps one owned dlopen handle: open() checks the ELF headers before anything is mapped, and a
 * failure gives an object that tests false, with the reason in error.
 */
#include "package/shared_library.h"

#include <dlfcn.h>

#include "package/elf_check.h"

namespace lark {

SharedLibrary SharedLibrary::open(const std::string& path, std::string& error) {
    if (auto problem = elfProblem(path)) {
        error = path + ": " + *problem;
        return SharedLibrary();
    }
    // Clears an older error, so the message read below belongs to this dlopen.
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : "cannot open " + path;
    }
    return SharedLibrary(handle);
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void SharedLibrary::close() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

bool SharedLibrary::isLoaded(const std::string& path) {
    // NOLOAD gives a handle only if the library is already mapped, so asking never loads it.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);  // balances the reference NOLOAD took
    return true;
}

}  // namespace lark
