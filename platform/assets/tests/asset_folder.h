// A package's asset folder written to a fresh temporary directory, for loading
// the way authors do; error texts are given relative to that directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "core/tests/temp_dir.h"

namespace lark::testing {

class AssetFolder {
  public:
    explicit AssetFolder(const std::string& name = "pkg") : dir_(root_ / name) {
        std::filesystem::create_directories(dir_);
    }

    const std::filesystem::path& dir() const { return dir_; }

    void write(const std::string& path, const std::string& text) {
        write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    void write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        auto file = dir_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    LoadResult load() const { return loadAssetFolders({dir_}); }

    // The error texts of a load, with the temporary directory left out.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        std::string prefix = root_.path().generic_string() + "/";
        for (const AssetError& e : load().errors) {
            std::string t = e.text();
            for (auto at = t.find(prefix); at != std::string::npos; at = t.find(prefix))
                t.erase(at, prefix.size());
            out.push_back(t);
        }
        return out;
    }

  private:
    TempDir root_;
    std::filesystem::path dir_;
};

// A small valid WAV file (the embedding fixture's).
inline std::vector<std::uint8_t> smallWav() {
    const char* root = std::getenv("LARKMOOR_SOURCE_DIR");
    std::ifstream in(
        std::string(root ? root : ".") + "/platform/assets/tests/embedded/sounds/tick.wav",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The smallest stage, for files that need one.
inline const char* kStage = R"("stage": {"width": 800, "height": 480})";

}  // namespace lark::testing
