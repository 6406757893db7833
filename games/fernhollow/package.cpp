// Fernhollow's game package: its library (the container's shared panels and the
// game's own scenes) and a `gamecontainer` on Fernhollow's rows under its root.
#include "assets/embedded.h"
#include "container/game_package.h"
#include "games/fernhollow/fernhollow.h"
#include "package/package_abi.h"

namespace {

std::shared_ptr<lark::DisplayObject> create(lark::PackageContext& context) {
    return larkmoor::createGamePackage(context, lark::embeddedAssets(), fernhollow::tables,
                                       "G2Root");
}

}  // namespace

LARKMOOR_PACKAGE(create)
