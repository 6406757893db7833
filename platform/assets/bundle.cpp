/*
 * Reads a folder tree into an AssetBundle and looks files up in it. readAssetFolder adds problems
 * to the caller's list and still returns a bundle, holding whatever could be read. Lookup compares
 * whole paths in the '/' separated form that the reader stores.
 */
#include "assets/bundle.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace lark {

namespace fs = std::filesystem;

const AssetFile* AssetBundle::find(std::string_view path) const {
    for (const AssetFile& f : files)
        if (f.path == path) return &f;
    return nullptr;
}

namespace {

// Tests each part of the path, so "art/.cache/a.png" is hidden by its folder.
bool hidden(const fs::path& relative) {
    for (const fs::path& part : relative)
        if (!part.empty() && part.native()[0] == '.') return true;
    return false;
}

}  // namespace

AssetBundle readAssetFolder(const fs::path& dir, std::vector<AssetError>& errors) {
    AssetBundle bundle;
    bundle.name = dir.generic_string();
    // "art//" becomes "art", while the size check keeps a bare "/".
    while (bundle.name.size() > 1 && bundle.name.back() == '/')
        bundle.name.pop_back();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        errors.push_back({bundle.name, "", "not a folder"});
        return bundle;
    }
    fs::recursive_directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path relative = it->path().lexically_relative(dir);
        if (hidden(relative)) continue;
        AssetFile file{relative.generic_string(), {}};
        std::ifstream in(it->path(), std::ios::binary);
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that failed to open is reported and left out; an empty one is kept with no bytes.
        if (!in.good() && !in.eof()) {
            errors.push_back({bundle.name + "/" + file.path, "", "cannot be read"});
            continue;
        }
        bundle.files.push_back(std::move(file));
    }
    if (ec) errors.push_back({bundle.name, "", "cannot be listed: " + ec.message()});
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(bundle.files.begin(), bundle.files.end(),
              [](const AssetFile& a, const AssetFile& b) { return a.path < b.path; });
    return bundle;
}

}  // namespace lark
