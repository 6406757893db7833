#include "container/tests/look_checks.h"

#include <sstream>

#include "assets/bundle.h"
#include "assets/languages.h"
#include "container/tests/harness.h"
#include "core/movie_clip.h"
#include "render/text_fit.h"

namespace larkmoor::testing {

namespace {

using lark::DisplayObject;
using lark::DisplayObjectPtr;
using lark::Rect;

// One scene as the player sees it: where the checks report from.
struct Where {
    const std::string& package;
    std::string scene;
    std::string_view language;
    std::string state;  // "" as entered, or what was opened on it
    std::string at(const std::string& object) const {
        std::string s = package + " " + scene;
        if (!state.empty()) s += " (" + state + ")";
        return s + " " + std::string(language) + ": " + object;
    }
};

bool shown(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    return true;
}

// The object's names from below the container down to it: "gameMc/puzz61/inst".
std::string pathOf(const DisplayObject& o) {
    std::string path;
    for (const DisplayObject* p = &o; p && !dynamic_cast<const gamecontainer*>(p);
         p = p->parent()) {
        if (dynamic_cast<const lark::Stage*>(p)) break;
        const std::string name = p->name().empty() ? "?" : p->name();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

Rect onStage(const DisplayObject& o, const Rect& local) {
    return o.stageTransform().apply(local);
}

Rect stageBounds(const DisplayObject& o) {
    return onStage(o, o.getBounds(&o));
}

void walk(const DisplayObjectPtr& o, const std::function<void(const DisplayObjectPtr&)>& fn) {
    if (!o->visible()) return;
    fn(o);
    if (auto c = std::dynamic_pointer_cast<lark::Container>(o))
        for (const auto& child : c->children())
            walk(child, fn);
}

bool within(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

struct Text {
    DisplayObjectPtr owner;
    int order;  // drawing order in the tree: later ones lie above
    std::string text;
    lark::TextStyle style;
    Rect box;  // in the owner's space
};

struct Drawn {
    std::vector<Text> texts;
    std::vector<std::pair<DisplayObjectPtr, int>> objects;  // shown objects in drawing order
};

Drawn drawnOf(const DisplayObjectPtr& root) {
    Drawn out;
    walk(root, [&out](const DisplayObjectPtr& o) {
        if (!shown(*o)) return;
        const int order = static_cast<int>(out.objects.size());
        out.objects.push_back({o, order});
        if (auto field = std::dynamic_pointer_cast<lark::TextField>(o)) {
            if (!field->text().empty())
                out.texts.push_back({o, order, field->text(), field->style(), field->box()});
            return;
        }
        auto clip = std::dynamic_pointer_cast<lark::MovieClip>(o);
        if (!clip) return;
        for (const auto& e : clip->graphics())
            if (e.kind == lark::Graphic::Kind::Text && !e.text.empty())
                out.texts.push_back({o, order, e.text, e.style, e.box});
    });
    return out;
}

// --- The checks on one scene --------------------------------------------------------

void textFaultsIn(const DisplayObjectPtr& root, const Where& w, std::vector<std::string>& faults) {
    for (const Text& t : drawnOf(root).texts) {
        const lark::TextFit fit = lark::fitText(t.text, t.style, t.box);
        if (fit.fits(t.box)) continue;
        std::ostringstream s;
        s << "\"" << t.text << "\" does not fit its box " << t.box.width << "x" << t.box.height
          << " (shaped " << fit.ink.width << "x" << fit.ink.height << " at " << fit.ink.x - t.box.x
          << "," << fit.ink.y - t.box.y << ", " << fit.linesShown << " of " << fit.lines
          << " lines shown)";
        faults.push_back(w.at(pathOf(*t.owner)) + " " + s.str());
    }
}

void checkTexts(const Where& w, Harness& h, std::vector<std::string>& faults) {
    textFaultsIn(h.game, w, faults);
}

void checkItems(const Where& w, Harness& h, std::vector<std::string>& faults) {
    const std::string label = h.game->gameMc->currentLabel();
    for (const CloseupRow& c : h.game->tables().closeups) {
        if (c.kind != CloseupKind::Pickup) continue;
        const std::string obj = "obj" + std::to_string(c.item);
        const bool inRoom = c.backFrame == label;
        if (!inRoom && c.label != label) continue;
        auto item = h.game->ownSceneChild(obj);
        if (!item || !shown(*item)) continue;
        const Rect picture = stageBounds(*item);
        // In its room, the picture leads to its close-up through the hotspot;
        // in the close-up, through itself.
        DisplayObjectPtr target = item;
        if (inRoom) {
            target = h.game->ownSceneChild(c.label);
            if (!target || !shown(*target)) {
                faults.push_back(w.at(obj) + " is shown without its hotspot " + c.label);
                continue;
            }
            const Rect spot = stageBounds(*target);
            if (picture.x < spot.x || picture.y < spot.y || picture.right() > spot.right() ||
                picture.bottom() > spot.bottom())
                faults.push_back(w.at(obj) + " lies outside its hotspot " + c.label);
        }
        auto hit = h.engine->pointer().targetAt(picture.centre());
        if (!hit || !within(hit.get(), target.get()))
            faults.push_back(w.at(obj) + ": a press at its centre reaches " +
                             (hit ? pathOf(*hit) : std::string("nothing")) + ", not " +
                             pathOf(*target));
    }
}

// The view frame of close-ups, puzzle views and inner views: the outer drawn
// rectangle of the zoom panel, as a band as wide as its stroke.
struct Frame {
    Rect inner, outer;
};

std::optional<Frame> viewFrame(Harness& h) {
    auto ui = h.game->ownSceneChild("zoomUI");
    auto holder = std::dynamic_pointer_cast<lark::Container>(ui);
    if (!holder || !shown(*holder) || holder->numChildren() == 0) return std::nullopt;
    auto panel = std::dynamic_pointer_cast<lark::MovieClip>(holder->childAt(0));
    if (!panel || !shown(*panel)) return std::nullopt;
    for (const auto& g : panel->graphics()) {
        if (g.kind != lark::Graphic::Kind::Rect || !g.stroke) continue;
        const double half = g.stroke->width / 2;
        const Rect r = onStage(*panel, g.box);
        return Frame{Rect::of(r.x + half, r.y + half, r.width - 2 * half, r.height - 2 * half),
                     Rect::of(r.x - half, r.y - half, r.width + 2 * half, r.height + 2 * half)};
    }
    return std::nullopt;
}

bool inside(const Rect& r, const Rect& box) {
    return r.x >= box.x && r.y >= box.y && r.right() <= box.right() && r.bottom() <= box.bottom();
}

// Panels a player reads; the skip question and the like-us panel wait for an
// answer over everything else, so they may cover what lies beneath them.
struct Panel {
    const char* name;
    bool modal;
};
constexpr Panel kPanels[] = {{"mcSkip", true}, {"Fbmc", true}, {"anMc", false}};

const Panel* panelOf(const DisplayObject& o) {
    for (const Panel& p : kPanels)
        if (o.name() == p.name && o.parent() && o.parent()->name() == "gameMc") return &p;
    return nullptr;
}

// Where an object and its shown descendants draw, one rectangle per element.
std::vector<Rect> drawnRects(const DisplayObjectPtr& root) {
    std::vector<Rect> out;
    walk(root, [&out](const DisplayObjectPtr& o) {
        if (!shown(*o)) return;
        auto clip = std::dynamic_pointer_cast<lark::MovieClip>(o);
        if (!clip) {
            if (Rect r = o->contentBounds(); !r.empty) out.push_back(onStage(*o, r));
            return;
        }
        for (const auto& g : clip->graphics())
            out.push_back(onStage(*o, g.bounds()));
    });
    return out;
}

bool overlaps(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    for (const Rect& r : a)
        for (const Rect& q : b)
            if (r.overlaps(q)) return true;
    return false;
}

const DisplayObject* modalPanelOf(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (const Panel* panel = panelOf(*p); panel && panel->modal) return p;
    return nullptr;
}

bool related(const DisplayObject* a, const DisplayObject* b) {
    return within(a, b) || within(b, a);
}

// Buttons and panels: what a player presses (hand cursor) or reads as a panel.
// Buttons inside a board are the board's own; only the scene's and the panels'
// buttons are held apart from each other.
// Below `root`, held apart from each other are its own children and the panels'.
void controlFaultsIn(const DisplayObjectPtr& root, const std::optional<Frame>& frame,
                     const Where& w, std::vector<std::string>& faults) {
    const Drawn drawn = drawnOf(root);
    struct Control {
        DisplayObjectPtr object;
        int order;
        Rect box;
        std::vector<Rect> drawn;
        bool modal;
        bool apart;  // held apart from the other controls
    };
    std::vector<Control> controls;
    for (const auto& [o, order] : drawn.objects) {
        const Panel* panel = panelOf(*o);
        if (!panel && !o->handCursor()) continue;
        const DisplayObject* parent = o->parent();
        const bool top = parent == root.get() || (parent && panelOf(*parent));
        controls.push_back({o, order, stageBounds(*o), drawnRects(o), panel && panel->modal, top});
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const std::string name = pathOf(*c.object);
        if (frame)
            for (const Rect& r : c.drawn)
                if (!inside(r, frame->inner) && r.overlaps(frame->outer)) {
                    faults.push_back(w.at(name) + " crosses the view frame");
                    break;
                }
        for (std::size_t j = i + 1; j < controls.size() && c.apart; ++j) {
            const Control& d = controls[j];
            if (!d.apart || c.modal || d.modal || related(c.object.get(), d.object.get())) continue;
            // A modal panel's buttons share the panel, not the scene beneath it.
            if (modalPanelOf(*c.object) != modalPanelOf(*d.object)) continue;
            // A part drawn on a control (a clip standing on its plate) covers nothing of it.
            if (inside(d.box, c.box) && d.order > c.order) continue;
            if (overlaps(c.drawn, d.drawn))
                faults.push_back(w.at(name) + " and " + pathOf(*d.object) + " overlap");
        }
        if (c.modal) continue;
        // A modal panel's buttons are laid out on it, over whatever lies beneath.
        const DisplayObject* modal = modalPanelOf(*c.object);
        for (const Text& t : drawn.texts) {
            if (t.order > c.order || related(t.owner.get(), c.object.get())) continue;
            if (modal && !within(t.owner.get(), modal)) continue;
            const lark::TextFit fit = lark::fitText(t.text, t.style, t.box);
            for (const Rect& line : fit.lineInk) {
                if (!overlaps(c.drawn, {onStage(*t.owner, line)})) continue;
                faults.push_back(w.at(name) + " covers the text \"" + t.text + "\" of " +
                                 pathOf(*t.owner));
                break;
            }
        }
    }
}

void checkControls(const Where& w, Harness& h, std::vector<std::string>& faults) {
    controlFaultsIn(h.game->gameMc, viewFrame(h), w, faults);
}

using SceneCheck = void (*)(const Where&, Harness&, std::vector<std::string>&);

SceneCheck checkOf(LookCheck check) {
    switch (check) {
        case LookCheck::Texts:
            return checkTexts;
        case LookCheck::Items:
            return checkItems;
        case LookCheck::Controls:
            return checkControls;
    }
    return checkTexts;
}

// Every text clip in the language, as the player who chose it reads them.
void inLanguage(const DisplayObjectPtr& root, std::string_view language) {
    walk(root, [language](const DisplayObjectPtr& o) {
        auto clip = std::dynamic_pointer_cast<lark::MovieClip>(o);
        if (clip && clip->totalFrames() == static_cast<int>(lark::kLanguageNames.size()) &&
            clip->frameOfLabel(language) > 0)
            clip->gotoAndStop(language);
    });
}

void startPackage(Harness& h, const PackageUnderTest& package, std::string_view language) {
    std::vector<lark::AssetError> errors;
    std::vector<lark::AssetBundle> bundles;
    for (const auto& dir : package.assets)
        bundles.push_back(lark::readAssetFolder(dir, errors));
    if (!errors.empty()) throw std::runtime_error(errors.front().text());
    h.context->loadAssets(bundles);
    h.startLoaded(package.tables());
    h.game->languge = std::string(language);
    h.game->goLabel("game");
}

}  // namespace

std::vector<std::string> lookFaults(const PackageUnderTest& package, LookCheck check) {
    std::vector<std::string> faults;
    const SceneCheck run = checkOf(check);
    for (std::string_view language : lark::kLanguageNames) {
        Harness h;
        startPackage(h, package, language);
        const auto& t = h.game->tables();
        // The like-us panel stands over the first scene until it is closed.
        inLanguage(h.game, language);
        if (auto likeUs = h.game->ownSceneChild("Fbmc"); likeUs && shown(*likeUs)) {
            run(Where{package.name, h.game->gameMc->currentLabel(), language, "like-us panel"}, h,
                faults);
            h.game->closefun(lark::Event{});
        }
        for (const std::string& label : t.labels) {
            h.game->goLabel(label);
            h.engine->advance(50);  // a frame: the scene's clips run their first scripts
            inLanguage(h.game, language);
            if (h.game->gameMc->currentLabel() != label) continue;
            Where w{package.name, label, language, ""};
            run(w, h, faults);
            for (const PuzzleViewRow& p : t.puzzles) {
                if (p.label != label) continue;
                h.game->hintfun(p);
                w.state = "hint shown";
                run(w, h, faults);
                h.game->hintfun(p);
                h.game->skipfun(p);
                w.state = "skip asked";
                run(w, h, faults);
            }
        }
    }
    return faults;
}

std::vector<std::string> screenFaults(const lark::DisplayObjectPtr& root, const std::string& where,
                                      LookCheck check) {
    std::vector<std::string> faults;
    const Where w{where, "", "english", ""};
    if (check == LookCheck::Texts) textFaultsIn(root, w, faults);
    if (check == LookCheck::Controls) controlFaultsIn(root, std::nullopt, w, faults);
    return faults;
}

}  // namespace larkmoor::testing
