/*
 * Puts a puzzle board on a test harness and reads back saved results. The board's file is bundled
 * in memory with a minimal stage description, its symbols go into the harness's library, and the
 * board is placed on the last label.
 */
#include "games/brambleton/tests/board.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/loader.h"

namespace brambleton::testing {

namespace fs = std::filesystem;

void placeBoard(larkmoor::testing::Harness& h, const std::string& file, const std::string& clip,
                const std::vector<std::string>& labels) {
    // Two parents up from this source file is games/brambleton.
    const fs::path path = fs::path(__FILE__).parent_path().parent_path() / "assets" / file;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string stage = R"({"stage": {"width": 1280, "height": 800}})";
    lark::AssetBundle bundle{
        "games/brambleton/assets",
        {{file, std::move(bytes)}, {"stage.json", {stage.begin(), stage.end()}}}};
    auto loaded = lark::loadAssets({bundle});
    if (!loaded.ok()) throw std::runtime_error(loaded.errors.front().text());
    // The board is the one symbol no other symbol places.
    std::string root;
    for (const auto& name : loaded.package->symbols.classNames()) {
        h.context->library().add(*loaded.package->symbols.find(name));
        // A prefix test; if several names match, the last one wins.
        if (name.rfind("brambleton", 0) == 0) root = name;
    }
    for (const auto& l : labels)
        h.scene->label(l);
    // `labels` must not be empty, as back() needs an element.
    h.scene->place(clip, root, {labels.back()}).playing = true;
    h.scene->place("reset_btn", "Btn", {labels.back()}, 1180, 300);
}

int stored(larkmoor::gamecontainer& game, const std::string& key) {
    auto v = game.sharedobj.read(key);
    auto* i = v ? v->as<int>() : nullptr;
    // A value that is not an int also gives -1.
    return i ? *i : -1;
}

}  // namespace brambleton::testing
