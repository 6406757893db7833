// Problems found in authored asset files, each naming the file and the JSON
// pointer path inside it, so an author can go straight to the fault.
#pragma once

#include <string>
#include <vector>

namespace lark {

struct AssetError {
    std::string file;  // as the package names it: "<folder>/<relative path>"
    std::string path;  // JSON pointer, or "line L, column C" for a syntax error
    std::string message;
    // "file: path: message" (the path left out when there is none).
    std::string text() const;
    bool operator==(const AssetError&) const = default;
};

// The errors of one file, appended to a package-wide list.
class FileErrors {
  public:
    FileErrors(std::string file, std::vector<AssetError>& out)
        : file_(std::move(file)), out_(out) {}
    void add(std::string path, std::string message) {
        out_.push_back({file_, std::move(path), std::move(message)});
    }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
    std::vector<AssetError>& out_;
};

}  // namespace lark
