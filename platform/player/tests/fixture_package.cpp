// A package in the shape of a game for the runner's end-to-end scenarios:
// root > gamecontainer > gameMc, stopped on an unlabelled frame 1 until the
// player sends it to "add" (plays "click", leaves for "start" after 300 ms).
// "start" counts its visits in the save store and shows them; btnPlay saves,
// plays "arrowsnd", opens a page, asks the ad portal for a banner and goes to
// "game".
#include "ads/ad_portal.h"
#include "core/movie_clip.h"
#include "core/tests/fixtures.h"
#include "package/package_abi.h"
#include "package/package_context.h"
#include "store/store.h"

namespace {

using namespace lark;
using testing::box;
using testing::clipSymbol;
using testing::place;

Graphic filled(Graphic g, Color fill) {
    g.fill = fill;
    return g;
}

// The timeline drives this clip: moving to frame 2 or 3 runs that frame's script, and the handlers
// move it on with gotoAndStop. The number of visits lives in the store alone, so startHandler and
// answer both read it from there.
class Scenes : public MovieClip {
  public:
    Scenes(std::shared_ptr<const Symbol> symbol, PackageContext& context)
        : MovieClip(std::move(symbol)), context_(context), store_(context.openStore("EPISODE1")) {}

    void constructed() override {
        // Scripts go by frame number while the jumps go by label, so 2 and 3 here must stay in
        // step with the "add" and "start" labels given to the Scenes symbol in create().
        addFrameScript(2, slot(this, &Scenes::addHandler));
        addFrameScript(3, slot(this, &Scenes::startHandler));
        addEventListener(EventType::Click, slot<const Event&>(this, &Scenes::onClick));
        context_.setInspector(
            slot<std::string_view, std::optional<std::string>&>(this, &Scenes::answer));
        // weak_from_this() yields an empty pointer while the constructor runs, because no
        // shared_ptr owns the object yet. That is why the client is made here.
        portal_ =
            adPortal().createClient({"0123456789abcdef0123456789abcdef",
                                     "01234567-89AB-CDEF-0123-456789ABCDEF-01", weak_from_this()});
    }

  private:
    void addHandler() {
        context_.playSound("click");
        context_.setTimeout(300, slot(this, "toStart", [this] { gotoAndStop("start"); }));
    }
    void startHandler() {
        auto saved = store_.read("visits");
        // A missing record, or one that is not an int, counts as the first visit and gives 1; a
        // stored 4 gives 5.
        int visits = saved && saved->as<int>() ? *saved->as<int>() + 1 : 1;
        store_.write("visits", visits);
        if (auto text = child<TextField>("txtVisits"))
            text->setText("Visits: " + std::to_string(visits));
    }
    void onClick(const Event& e) {
        // The listener sits on the whole clip, so the target's name picks out the button and other
        // clicks are ignored.
        if (e.target->name() != "btnPlay") return;
        context_.playSound("arrowsnd");
        store_.write("saved", "saved");
        context_.openPage("https://example.org/play?game=fixture");
        portal_->showBanner({{"_key", "game"}});
        gotoAndStop("game");
    }
    // An unknown key leaves `out` as the caller passed it. For "visits" the reply is "0" until
    // startHandler has written a number.
    void answer(std::string_view key, std::optional<std::string>& out) {
        if (key == "label") out = currentLabel();
        if (key == "visits") {
            auto saved = store_.read("visits");
            out = saved && saved->as<int>() ? std::to_string(*saved->as<int>()) : "0";
        }
    }

    PackageContext& context_;
    Store store_;
    std::unique_ptr<AdPortalClient> portal_;
};

// Symbols are built from the inside out, since each placement needs a symbol that is already in
// the library.
std::shared_ptr<DisplayObject> create(PackageContext& context) {
    for (const char* name : {"click", "arrowsnd"}) {
        SoundClip clip;
        clip.samples.assign(441 * 2, 0);
        context.sounds().add(name, std::move(clip));
    }
    SymbolLibrary& library = context.library();
    Symbol button = clipSymbol("Button", 1);
    button.content.push_back({1, 1, filled(box(0, 0, 240, 80), Color{40, 120, 60, 1})});
    Symbol visits;
    visits.className = "VisitsText";
    visits.kind = Symbol::Kind::Text;
    visits.box = Rect::of(0, 0, 300, 40);
    Symbol scenes = clipSymbol("Scenes", 4, {{"add", 2}, {"start", 3}, {"game", 4}});
    // The background spans frames 1 to 4. The button is placed on frame 3 alone, and the text
    // stays for frames 3 and 4, so the count is still shown in "game".
    scenes.content.push_back({1, 4, filled(box(0, 0, 1280, 800), Color{230, 225, 210, 1})});
    scenes.placements = {place("btnPlay", library.add(button), 3, 3, 520, 360),
                         place("txtVisits", library.add(visits), 3, 4, 40, 40)};
    library.add(std::move(scenes));
    // The class has to be registered before library.create() builds the tree at the end. The
    // factory holds `context` by reference, so the context must outlive every use of it.
    library.registerClass("Scenes", [&context](std::shared_ptr<const Symbol> symbol) {
        return std::make_shared<Scenes>(std::move(symbol), context);
    });
    Symbol container = clipSymbol("GameContainer", 1);
    container.placements.push_back(place("gameMc", library.find("Scenes"), 1, 1));
    Symbol root = clipSymbol("FixtureRoot", 1);
    root.placements.push_back(place("gamecontainer", library.add(std::move(container)), 1, 1));
    library.add(std::move(root));
    return library.create("FixtureRoot");
}

}  // namespace

LARKMOOR_PACKAGE(create)
