// Loading Tallowick's real asset folders (the container's and the game's):
// load and validate, sounds decoded, against only parsing the same JSON.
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
    table.add(ratioRow("G1 load + validate (sounds decoded), against parse of the same JSON",
                       compare([&] { LoadResult r = loadAssets(bundles); },
                               [&] {
                                   for (std::string_view t : texts)
                                       nlohmann::json j = nlohmann::json::parse(t);
                               }),
                       "<= 1.5", 1.5));
}

}  // namespace lark::bench
