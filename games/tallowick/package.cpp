// Tallowick's game package: its library (the container's shared panels and the
// game's own scenes) and a `gamecontainer` on Tallowick's rows under its root.
#include "assets/embedded.h"
#include "container/game_package.h"
#include "games/tallowick/tallowick.h"
#include "package/package_abi.h"

namespace {

std::shared_ptr<lark::DisplayObject> create(lark::PackageContext& context) {
    return larkmoor::createGamePackage(context, lark::embeddedAssets(), tallowick::tables,
                                       "G1Root");
}

}  // namespace

LARKMOOR_PACKAGE(create)
