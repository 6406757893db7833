/*
 * Turns a package name into the path of its library, refusing a bad name before the directory is
 * looked up; either failure gives an empty optional.
 */
#include "package/package_path.h"

#include <filesystem>
#include <system_error>

namespace lark {

bool isPackageName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Plain ASCII ranges, so the locale has no say and the bytes of a UTF-8 letter are
        // refused.
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

std::string executableDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

std::optional<std::string> packagePath(std::string_view name) {
    if (!isPackageName(name)) return std::nullopt;
    std::string dir = executableDirectory();
    if (dir.empty()) return std::nullopt;
    return dir + "/" + std::string(name) + ".so";
}

}  // namespace lark
