// Brambleton's game package: its library (the container's shared panels and
// the game's own scenes) and a `gamecontainer` on Brambleton's rows under its root.
#include "assets/embedded.h"
#include "container/gamecontainer.h"
#include "games/brambleton/brambleton.h"
#include "package/package_abi.h"
#include "package/package_context.h"

namespace {

std::shared_ptr<lark::DisplayObject> create(lark::PackageContext& context) {
    context.loadAssets(lark::embeddedAssets());
    context.library().registerClass("gamecontainer",
                                    [&context](std::shared_ptr<const lark::Symbol> symbol) {
                                        return std::make_shared<larkmoor::gamecontainer>(
                                            std::move(symbol), context, brambleton::tables());
                                    });
    return context.library().create("G3Root");
}

}  // namespace

LARKMOOR_PACKAGE(create)
