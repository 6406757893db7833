/*
 * Builds a scene timeline in memory and runs a game container on it, with recorders standing in
 * for sound, pages and banners. Labels come first, then placements that refer to them, then
 * start(), which closes the scene and hands over to startLoaded(). That registers the container's
 * class, creates it through the library and puts it on the stage. A library filled from assets
 * goes straight to startLoaded(). Input passes through the engine's pointer at stage positions,
 * and the destructor takes everything down from the game outwards.
 */
#include "container/tests/harness.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "core/movie_clip.h"

namespace larkmoor::testing {

namespace {
lark::Graphic boxGraphic(double w, double h) {
    lark::Graphic g;
    g.kind = lark::Graphic::Kind::Rect;
    g.box = lark::Rect::of(0, 0, w, h);
    g.fill = lark::Color{120, 120, 200, 1};
    return g;
}
}  // namespace

// Entry i of labels_ stands for frame i + 1. The entry pushed here takes frame 1, so the first
// call of label() returns 2.
SceneBuilder::SceneBuilder(lark::SymbolLibrary& library) : library_(library) {
    lark::Symbol s;
    s.className = "gameMc";
    s.frames = 1;
    scene_ = library_.add(std::move(s));
    labels_.push_back("");  // frame 1 is unlabelled
}

int SceneBuilder::label(const std::string& name) {
    labels_.push_back(name);
    int frame = static_cast<int>(labels_.size());
    scene_->frames = frame;
    scene_->labels.push_back({name, frame});
    return frame;
}

// Searches from the front, so a label appended twice resolves to its earlier frame. An unknown
// label throws, which makes a misspelt name fail while the scene is built.
int SceneBuilder::frameOf(const std::string& label) const {
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i] == label) return static_cast<int>(i) + 1;
    throw std::invalid_argument("no label " + label);
}

std::shared_ptr<lark::Symbol> SceneBuilder::clip(const std::string& className, int frames,
                                                 double width, double height) {
    // A known class comes back as it is, and the frames and size passed are ignored. A clip
    // needing more than one frame must therefore be made here before place(), placeFrom() or
    // addChild() names it with the defaults.
    if (auto found = library_.find(className)) return std::const_pointer_cast<lark::Symbol>(found);
    lark::Symbol s;
    s.className = className;
    s.frames = frames;
    s.content.push_back({1, frames, boxGraphic(width, height)});
    return library_.add(std::move(s));
}

lark::Placement& SceneBuilder::place(const std::string& name, const std::string& className,
                                     const std::vector<std::string>& labels, double x, double y) {
    auto symbol = clip(className);
    for (const auto& l : labels) {
        lark::Placement p;
        p.name = name;
        p.symbol = symbol;
        p.from = p.to = frameOf(l);
        p.x = x;
        p.y = y;
        scene_->placements.push_back(p);
    }
    // With several labels this is the placement for the last one only; changes made through it
    // don't reach the others.
    return scene_->placements.back();
}

lark::Placement& SceneBuilder::placeFrom(const std::string& name, const std::string& className,
                                         const std::string& fromLabel, double x, double y) {
    lark::Placement p;
    p.name = name;
    p.symbol = clip(className);
    p.from = frameOf(fromLabel);
    // finish() swaps the -1 for the final frame count, so labels appended after this call are
    // still covered.
    p.to = -1;  // the last frame, once known
    p.x = x;
    p.y = y;
    scene_->placements.push_back(p);
    return scene_->placements.back();
}

void SceneBuilder::addChild(const std::string& parentClass, const std::string& name,
                            const std::string& className, double x, double y) {
    auto parent = std::const_pointer_cast<lark::Symbol>(library_.find(parentClass));
    if (!parent) throw std::invalid_argument("no symbol " + parentClass);
    lark::Placement p;
    p.name = name;
    p.symbol = clip(className);
    p.from = 1;
    // Read at once, unlike the open end in placeFrom(): the parent must already have its final
    // frame count.
    p.to = parent->frames;
    p.x = x;
    p.y = y;
    parent->placements.push_back(p);
}

void SceneBuilder::finish() {
    for (auto& p : scene_->placements)
        if (p.to < 0) p.to = scene_->frames;
    lark::Symbol root;
    root.className = "gamecontainer";
    lark::Placement p;
    p.name = "gameMc";
    p.symbol = scene_;
    root.placements.push_back(p);
    library_.add(std::move(root));
}

Harness::Harness() {
    // Process id and object address keep the folders of parallel runs and of coexisting harnesses
    // apart.
    dataDir = std::filesystem::temp_directory_path() /
              ("larkmoor-container-" + std::to_string(::getpid()) + "-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    ::setenv("XDG_DATA_HOME", dataDir.c_str(), 1);
    // The data folder is set in the environment before the engine and context exist, so nothing
    // they build can pick up the earlier value.
    engine = std::make_unique<lark::Engine>();
    context = std::make_unique<lark::PackageContext>(*engine, "G1");
    sound = std::make_shared<lark::RecordingSoundBackend>();
    lark::setSoundBackend(sound);
    pages = std::make_shared<lark::RecordingPageOpener>();
    lark::setPageOpener(pages);
    portal = std::make_shared<lark::RecordingAdPortal>();
    lark::setAdPortal(portal);
    scene = std::make_unique<SceneBuilder>(context->library());
}

Harness::~Harness() {
    // The game goes first because it was constructed with a reference to the context, which in
    // turn was constructed on the engine.
    if (game && game->parent()) game->parent()->removeChild(game.get());
    game.reset();
    context->close();
    engine->sweep();
    context.reset();
    engine.reset();
    lark::setSoundBackend(nullptr);
    lark::setPageOpener(nullptr);
    lark::setAdPortal(nullptr);
    std::filesystem::remove_all(dataDir);
}

void Harness::start(GameTables tables) {
    scene->finish();
    startLoaded(std::move(tables));
}

void Harness::startLoaded(GameTables tables) {
    auto* ctx = context.get();
    // The factory outlives this call, so it shares ownership of the tables instead of referring to
    // the parameter.
    auto shared = std::make_shared<GameTables>(std::move(tables));
    context->library().registerClass("gamecontainer", [ctx, shared](auto symbol) {
        return std::make_shared<gamecontainer>(symbol, *ctx, *shared);
    });
    game = std::dynamic_pointer_cast<gamecontainer>(context->library().create("gamecontainer"));
    if (!game) throw std::runtime_error("the container was not made");
    engine->stage().addChild(game);
    lark::MovieClip::runFrameOneScripts(game);
}

lark::Point Harness::centre(const lark::DisplayObjectPtr& object) const {
    // The bounds are taken in the object's own space and then mapped to the stage, so position and
    // scale of its ancestors count.
    lark::Rect r = object->stageTransform().apply(object->getBounds(object.get()));
    return r.centre();
}

void Harness::press(const lark::DisplayObjectPtr& object) {
    engine->pointer().downAt(centre(object));
}

void Harness::release() {
    // Lets go wherever the pointer is now, so a move between press() and release() makes a drag.
    engine->pointer().up();
}

void Harness::click(const lark::DisplayObjectPtr& object) {
    press(object);
    release();
}

GameTables minimalTables() {
    GameTables t;
    // The same package name as the context in Harness.
    t.package = "G1";
    t.labels = gameLabels(true);
    t.keys = firstGameKeys();
    t.strInventoryObject = {""};
    return t;
}

}  // namespace larkmoor::testing
