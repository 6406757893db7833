/*
 * Runs the game menu as moves between timeline frames: a game button starts a package load and
 * jumps to that game's view, whose frame script hangs the loader in the holder, and home takes it
 * down and returns to frame 2. One table ties the parts of each view together, so the three games
 * share loadStep, viewHandler and homeStep. A dropped loader goes through retire, which unloads an
 * unfinished load at once and a finished one in a posted event.
 */
#include "launcher/symbol3_1.h"

#include <utility>

#include "core/engine.h"
#include "core/trace.h"
#include "player/standalone_game.h"

namespace larkmoor {

using lark::Event;
using lark::slot;

// One row per game view, in button order.
struct Symbol3_1::View {
    const char* button;
    void (Symbol3_1::*click)(const Event&);
    const char* label;
    int frame;
    lark::PackageLoaderPtr Symbol3_1::*loader;
    void (Symbol3_1::*home)(const Event&);
};

// The row index also picks the package name: k = 1 joins b2, s2 on frame 4, my2ndLoader and
// packages_[1]. The numbered loader and homefun methods pass that index as a literal, so the row
// order must match them.
const std::array<Symbol3_1::View, 3>& Symbol3_1::views() {
    static const std::array<View, 3> rows{{
        {"b1", &Symbol3_1::Firstload, "s1", 3, &Symbol3_1::myLoader, &Symbol3_1::homefun1},
        {"b2", &Symbol3_1::Secondload, "s2", 4, &Symbol3_1::my2ndLoader, &Symbol3_1::homefun2},
        {"b3", &Symbol3_1::Thirdload, "s3", 5, &Symbol3_1::my3rdLoader, &Symbol3_1::homefun3},
    }};
    return rows;
}

Symbol3_1::Symbol3_1(std::shared_ptr<const lark::Symbol> symbol,
                     std::array<std::string, 3> packages)
    : MovieClip(std::move(symbol)), packages_(std::move(packages)) {}

Symbol3_1::~Symbol3_1() {
    unloadAll();
}

void Symbol3_1::constructed() {
    addFrameScript(1, slot(this, "frame1", [this] { gotoAndStop("start"); }));
    addFrameScript(2, slot(this, &Symbol3_1::startHandler));
    for (int k = 0; k < 3; ++k)
        addFrameScript(views()[k].frame,
                       slot(this, views()[k].label, [this, k] { viewHandler(k); }));
}

void Symbol3_1::startHandler() {
    stop();
    for (const View& v : views())
        if (auto button = getChildByName(v.button))
            button->addEventListener(lark::EventType::Click, slot<const Event&>(this, v.click));
}

void Symbol3_1::Firstload(const Event&) {
    loader1();
}
void Symbol3_1::Secondload(const Event&) {
    loader2();
}
void Symbol3_1::Thirdload(const Event&) {
    loader3();
}
void Symbol3_1::loader1() {
    loadStep(0);
}
void Symbol3_1::loader2() {
    loadStep(1);
}
void Symbol3_1::loader3() {
    loadStep(2);
}
void Symbol3_1::homefun1(const Event&) {
    homeStep(0);
}
void Symbol3_1::homefun2(const Event&) {
    homeStep(1);
}
void Symbol3_1::homefun3(const Event&) {
    homeStep(2);
}

void Symbol3_1::loadStep(int k) {
    const View& v = views()[k];
    lark::PackageLoaderPtr& field = this->*v.loader;
    // The field already holds the new loader when the old one is retired; on a first load the old
    // one is null and retire returns at once.
    retire(std::exchange(field, std::make_shared<lark::PackageLoader>()));
    field->setOnComplete(lark::PackageLoader::Completion(
        "loading", weak_from_this(), [this](lark::PackageLoader& done) { loading(done); }));
    field->load(packages_[k]);
    // Must follow the filling of the field, from which viewHandler takes the loader on the target
    // frame.
    gotoAndStop(v.label);
}

void Symbol3_1::viewHandler(int k) {
    const View& v = views()[k];
    if (auto home = getChildByName("home"))
        home->addEventListener(lark::EventType::Click, slot<const Event&>(this, v.home));
    auto holder = child<lark::Container>("m1");
    if (holder && this->*v.loader) holder->addChild(this->*v.loader);
}

void Symbol3_1::loading(lark::PackageLoader& loader) {
    const std::string& name = loader.packageName();
    auto scene = lark::sceneTimelineOf(loader);
    if (!scene) {
        auto root = std::dynamic_pointer_cast<lark::Container>(loader.root());
        bool hasContainer = root && root->getChildByName("gamecontainer");
        lark::debugTrace("package " + name + ": no " +
                         (hasContainer ? "gamecontainer.gameMc" : "gamecontainer"));
        return;
    }
    if (!scene->gotoAndStop("game")) {
        lark::debugTrace("package " + name + ": its scene timeline has no \"game\"");
        return;
    }
    // Looked up after the jump, so the children of the "game" frame are searched; if the name is
    // missing, the game has still been entered.
    auto likeUs = scene->getChildByName("Fbmc");
    if (!likeUs) {
        lark::debugTrace("package " + name + ": its scene timeline has no Fbmc");
        return;
    }
    likeUs->setVisible(false);
}

void Symbol3_1::homeStep(int k) {
    lark::PackageLoaderPtr loader = std::exchange(this->*views()[k].loader, nullptr);
    if (loader) {
        if (auto* holder = loader->parent()) holder->removeChild(loader.get());
        retire(std::move(loader));
    }
    gotoAndStop(2);
}

void Symbol3_1::retire(lark::PackageLoaderPtr loader) {
    if (!loader) return;
    // Cleared first, so a load dropped here no longer ends in loading().
    loader->setOnComplete({});
    if (loader->state() != lark::PackageLoader::State::Loaded) {
        loader->unload();  // nothing is mapped yet: the load is abandoned
        return;
    }
    // Everything the package armed ends now; only its library waits.
    if (auto* context = loader->context()) context->close();
    retired_.push_back(std::move(loader));
    // Two loaders retired before the next event post two calls: the first unloads both, the second
    // finds the list empty.
    lark::Engine::current()->post(slot(this, "retired", [this] { finishRetired(); }));
}

void Symbol3_1::finishRetired() {
    // Moved out first, so a loader retired during an unload joins the emptied list, not the one
    // being walked.
    auto gone = std::move(retired_);
    for (auto& loader : gone)
        loader->unload();
}

// A repeated call finds null fields and an empty list, so the destructor may follow an explicit
// call.
void Symbol3_1::unloadAll() {
    for (const View& v : views())
        if (auto loader = std::exchange(this->*v.loader, nullptr)) {
            if (auto* holder = loader->parent()) holder->removeChild(loader.get());
            loader->unload();
        }
    finishRetired();
}

}  // namespace larkmoor
