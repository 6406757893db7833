/*
 * Builds a game's root object last, after its assets and container class are in the context, so
 * that creation can draw on both.
 */
#include "container/game_package.h"

#include "container/gamecontainer.h"

namespace larkmoor {

std::shared_ptr<lark::DisplayObject> createGamePackage(lark::PackageContext& context,
                                                       const std::vector<lark::AssetBundle>& assets,
                                                       GameTables (*tables)(), const char* root) {
    context.loadAssets(assets);
    // The stored factory holds `context` by reference, so the context must outlive every later
    // call to it.
    context.library().registerClass(
        "gamecontainer", [&context, tables](std::shared_ptr<const lark::Symbol> symbol) {
            return std::make_shared<gamecontainer>(std::move(symbol), context, tables());
        });
    return context.library().create(root);
}

}  // namespace larkmoor
