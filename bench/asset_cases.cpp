// Loading Tallowick's real asset folders (the container's and the game's):
// load and validate, sounds decoded, against only parsing the same JSON; in
// the time a player waits, and in the CPU time it takes.
#include <nlohmann/json.hpp>

#include <filesystem>

#include "assets/loader.h"
#include "cases.h"

namespace lark::bench {

void assetCases(Table& table) {
    std::filesystem::path source = LARKMOOR_SOURCE_DIR;
    std::vector<AssetError> errors;
    std::vector<AssetBundle> bundles{readAssetFolder(source / "container/assets", errors),
                                     readAssetFolder(source / "games/tallowick/assets", errors)};
    LoadResult first = loadAssets(bundles);
    if (!errors.empty() || !first.ok())
        throw std::runtime_error("Tallowick's assets do not load: " +
                                 (errors.empty() ? first.errors : errors).front().text());
    std::vector<std::string_view> texts;
    for (const AssetBundle& b : bundles)
        for (const AssetFile& f : b.files)
            if (f.path.ends_with(".json"))
                texts.emplace_back(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
    auto load = [&] { LoadResult r = loadAssets(bundles); };
    auto parse = [&] {
        for (std::string_view t : texts)
            nlohmann::json j = nlohmann::json::parse(t);
    };
    // What a player waits for: the sounds decode beside the reading.
    table.add(ratioRow("G1 load + validate (sounds decoded), against parse of the same JSON",
                       compare(load, parse, 21, Timing::Wall), "<= 1.5", 1.5));
    // What it costs the machine: the decoding threads' time counted too.
    table.add(
        ratioRow("  the same in CPU time of every thread", compare(load, parse), "", std::nullopt));
}

}  // namespace lark::bench
