// One of Fernhollow's board files on a harness stage of its own: the boards
// the puzzle tests play are the authored ones, whatever state the game's other
// files are in.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/loader.h"
#include "container/tests/harness.h"

namespace fernhollow::testing {

inline std::filesystem::path assetFile(const std::string& file) {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / file;
}

// The board's symbols added to the harness's library; false with the loader's
// first error in `error`.
inline bool addBoard(larkmoor::testing::Harness& h, const std::string& file, std::string& error) {
    std::ifstream in(assetFile(file), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string stage = R"({"stage": {"width": 1280, "height": 800}})";
    lark::AssetBundle bundle{
        "games/fernhollow/assets",
        {{file, std::move(bytes)}, {"stage.json", {stage.begin(), stage.end()}}}};
    auto loaded = lark::loadAssets({bundle});
    if (!loaded.ok()) {
        error = loaded.errors.front().text();
        return false;
    }
    for (const auto& name : loaded.package->symbols.classNames())
        h.context->library().add(*loaded.package->symbols.find(name));
    return true;
}

// One of the game's asset files as JSON, for checks on its authored layout.
inline nlohmann::json assetJson(const std::string& file) {
    std::ifstream in(assetFile(file));
    return nlohmann::json::parse(in);
}

}  // namespace fernhollow::testing
