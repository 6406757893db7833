/*
 * Checks the game tables for rows that contradict each other and for rows that the asset library
 * cannot satisfy, and returns each finding as a line of text. tableFaults compares the rows among
 * themselves, while libraryFaults builds the scene timeline from a library and looks for the
 * labels, children and frame counts that the rows rely on. Both pass one Faults collector through
 * their checks, so a single run reports many faults instead of stopping at the first. libraryOf
 * supplies the library and loads each package once per process. An empty result means that no
 * check failed.
 */
#include "container/tests/row_checks.h"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/movie_clip.h"

namespace larkmoor::testing {

namespace {

using lark::MovieClip;
using lark::MovieClipPtr;

std::string n(int number) {
    return std::to_string(number);
}

bool listed(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Collects fault texts in the order found. The text handed to check is built before the call,
// whether or not the check holds, so whatever it reads must be valid in both cases; callers guard
// null pointers first for that reason.
class Faults {
  public:
    void add(std::string fault) { out_.push_back(std::move(fault)); }
    void check(bool ok, const std::string& fault) {
        if (!ok) add(fault);
    }
    // Moves the list out, so it is called once, as the last step.
    std::vector<std::string> take() { return std::move(out_); }

  private:
    std::vector<std::string> out_;
};

// Reports each row whose key was already seen, so three equal rows give two faults. keyOf must
// return a string, as it serves both for comparing and for the message.
template <class Row, class Key>
void once(Faults& f, const std::vector<Row>& rows, const char* what, Key keyOf) {
    std::set<std::string> seen;
    for (const Row& r : rows)
        f.check(seen.insert(keyOf(r)).second, std::string(what) + " given twice: " + keyOf(r));
}

// Only dial locks and tap sequences carry a clue key; for other kinds the empty string is
// returned, which keysListed passes over.
std::string clueOf(const ClipRow& c) {
    if (auto* lock = c.as<DialLockPart>()) return lock->clueKey;
    if (auto* tap = c.as<TapSequencePart>()) return tap->clueKey;
    return "";
}

// The fields of the common part that a clip's kind or its end ignores.
void ignoredClipFields(Faults& f, const ClipRow& c) {
    const std::string at = "clip " + c.clip + ": ";
    // This check and the next together demand a key on exactly the clips that are not plain.
    f.check(c.kind() != ClipKind::Plain || c.key.empty(), at + "a plain clip reads no key");
    f.check(c.kind() == ClipKind::Plain || c.key.size(), at + "its kind needs a key");
    f.check(!c.start || c.kind() == ClipKind::Plain,
            at + "a start hook replaces what its kind's part says");
    // The hook takes the place of the whole standard ending, so data for that ending beside it
    // would have no effect.
    if (c.end)
        f.check(c.retire.empty() && c.offers.empty() && !c.chain && !c.endingTrigger,
                at + "an end hook replaces the retired items, offers, chain and ending");
    if (c.chain)
        f.check(c.retire.empty() && c.offers.empty() && !c.endingTrigger,
                at + "a chained end retires and offers nothing and is no ending trigger");
    if (c.endingTrigger) f.check(c.offers.empty(), at + "an ending trigger offers nothing");
    f.check(c.offers.size() <= 2, at + "a clip has two pick-up offers");
    if (auto* lock = c.as<DialLockPart>()) {
        f.check(lock->compositeOf.empty() || lock->clueKey.size(),
                at + "a composite needs the clue key it sets");
        // Dials count from 1 and answers is indexed by dial number, so entry 0 is a placeholder.
        // The dial count is tested first, so answers[0] is not read when there are no dials.
        f.check(lock->dials() > 0 && lock->answers[0] == 0,
                at + "answers from dial 1, entry 0 unused");
    }
    if (auto* tap = c.as<TapSequencePart>()) {
        // Entry 0 is a placeholder here too, so a usable sequence has at least two entries: {0, 3,
        // 1} means button 3 and then button 1.
        f.check(tap->sequence.size() > 1 && tap->sequence[0] == 0,
                at + "presses from press 1, entry 0 unused");
        // With 3 buttons, {0, 3, 4} fails at press 2, as buttons are numbered 1 to 3. An empty
        // sequence never enters the loop.
        for (std::size_t k = 1; k < tap->sequence.size(); ++k)
            f.check(tap->sequence[k] >= 1 && tap->sequence[k] <= tap->buttons,
                    at + "press " + n(static_cast<int>(k)) + " names no button");
    }
    if (auto* set = c.as<SetDropPart>()) f.check(!set->items.empty(), at + "a set without items");
}

// Each check compares two conditions for equality, so it fails both when a field is missing from
// the kind that needs it and when it is filled on a kind that ignores it. Item 0 stands for no
// item.
void ignoredCloseupFields(Faults& f, const CloseupRow& z) {
    const std::string at = "close-up " + z.label + ": ";
    f.check((z.kind == CloseupKind::Pickup) == (z.item != 0),
            at + "an item exactly on a pick-up close-up");
    f.check((z.kind == CloseupKind::Clue) == !z.clueKey.empty(),
            at + "a clue key exactly on a clue close-up");
    f.check((z.kind == CloseupKind::Animated) == !z.clips.empty(),
            at + "clips exactly on an animated close-up");
}

// A set part contributes to a shared completion and so names the completion key and the set's
// keys, with playFrom at 0. A single drop must leave both of those empty.
void ignoredDropFields(Faults& f, const DropRule& d) {
    const std::string at = "drop rule " + d.label + "/" + n(d.item) + ": ";
    if (d.isSet())
        f.check(d.playFrom == 0 && d.completionKey.size() && d.setKeys.size(),
                at + "a set part plays nothing itself and needs its set");
    else
        f.check(d.completionKey.empty() && d.setKeys.empty(), at + "a single drop has no set");
}

// Every key a row names is on the progress-key list.
void keysListed(Faults& f, const GameTables& t) {
    // An empty key passes, so optional keys can be handed over without a test at each call. The
    // second argument only says where the key was named, for the message.
    auto key = [&](const std::string& k, const std::string& where) {
        f.check(k.empty() || listed(t.keys, k), where + ": key " + k + " is on no list");
    };
    for (const ClipRow& c : t.clips) {
        const std::string at = "clip " + c.clip;
        key(c.key, at);
        key(clueOf(c), at);
        if (auto* lock = c.as<DialLockPart>())
            for (const auto& k : lock->compositeOf)
                key(k, at);
        if (auto* set = c.as<SetDropPart>()) {
            // Each item of a set has a hit key of its own, which must be listed beside the clip's
            // key.
            for (int item : set->items)
                key(hitKey(item), at);
            if (set->handover) {
                key(set->handover->puzzleKey, at);
                key(set->handover->followUpKey, at);
            }
        }
        for (const Offer& o : c.offers)
            key(o.key, at);
    }
    for (const CloseupRow& z : t.closeups) {
        key(z.clueKey, "close-up " + z.label);
        // Item 0 means that the close-up has no item, so no key is derived from it.
        if (z.item) key(itemKey(z.item), "close-up " + z.label);
    }
    for (const RoomRow& r : t.rooms)
        for (const HideRule& h : r.hides)
            for (const KeyTest& k : h.when)
                key(k.key, "room " + r.label);
    for (const InnerRow& v : t.inner) {
        for (const ClueRule& c : v.clues) {
            key(c.key, "inner view " + v.label);
            for (const KeyTest& k : c.when)
                key(k.key, "inner view " + v.label);
        }
        for (const ShowRule& s : v.shows)
            key(s.when.key, "inner view " + v.label);
    }
    for (const DropRule& d : t.drops) {
        key(hitKey(d.item), "drop rule " + d.label);
        key(d.completionKey, "drop rule " + d.label);
    }
    for (const PuzzleViewRow& p : t.puzzles)
        key(p.key, "puzzle view " + p.label);
    for (const RetireEntry& e : t.retired)
        key(e.key, "retired items");
}

// The scenes that bind each clip's scripts.
std::map<std::string, std::vector<std::string>> bindersOf(const GameTables& t) {
    // Maps a clip name to the labels of the scenes that bind it, close-ups first, then rooms, then
    // inner views. An entry only comes into being together with its first label, so no list in the
    // map is empty.
    std::map<std::string, std::vector<std::string>> out;
    for (const CloseupRow& z : t.closeups)
        for (const auto& c : z.clips)
            out[c].push_back(z.label);
    for (const RoomRow& r : t.rooms) {
        for (const auto& c : r.copies)
            out[c].push_back(r.label);
        for (const auto& c : r.ownClips)
            out[c].push_back(r.label);
    }
    for (const InnerRow& v : t.inner)
        for (const auto& c : v.clips)
            out[c].push_back(v.label);
    return out;
}

// Returns the first row with this clip name, or null when there is none. The pointer leads into
// t.clips and holds only as long as that vector is not changed.
const ClipRow* rowOf(const GameTables& t, const std::string& clip) {
    for (const ClipRow& c : t.clips)
        if (c.clip == clip) return &c;
    return nullptr;
}

// A set clip's items are exactly the parts of its drop rules, in order.
void setsAgreeWithDrops(Faults& f, const GameTables& t) {
    for (const ClipRow& c : t.clips) {
        auto* set = c.as<SetDropPart>();
        if (!set) continue;
        std::vector<int> parts;
        // The rules are taken in table order, and both the part numbers and the item list are
        // compared in that order. For items {7, 9}, the rule for item 7 must come first as part 1
        // and the rule for item 9 second as part 2.
        for (const DropRule& d : t.drops) {
            if (!d.isSet() || d.target != c.clip) continue;
            parts.push_back(d.item);
            f.check(d.completionKey == c.key, "drop rule " + d.label + "/" + n(d.item) +
                                                  ": completes " + d.completionKey + ", not " +
                                                  c.key + " of " + c.clip);
            // The size is read after the push, so the first part counts as 1. Rules aimed at other
            // clips are skipped above and may stand in between without upsetting the numbers.
            f.check(d.part == static_cast<int>(parts.size()),
                    "drop rule " + d.label + "/" + n(d.item) + ": part out of order");
        }
        f.check(parts == set->items, "clip " + c.clip + ": its items are not its drop rules'");
    }
    for (const DropRule& d : t.drops) {
        const ClipRow* target = rowOf(t, d.target);
        // A set part must aim at a set-drop clip and a single drop at a clip of another kind. A
        // target without a row fails before its kind is read.
        f.check(target && (target->kind() == ClipKind::SetDrop) == d.isSet(),
                "drop rule " + d.label + "/" + n(d.item) + ": target " + d.target +
                    " is no clip row of its kind");
    }
}

void rowsMeetTheirScenes(Faults& f, const GameTables& t) {
    // Maps each label to the kind of row that owns it. It is filled by the loops over rooms,
    // close-ups, inner views and puzzle views, and the checks further down read it, so those loops
    // have to come first.
    std::map<std::string, std::string> byLabel;
    auto label = [&](const std::string& l, const std::string& what) {
        f.check(listed(t.labels, l), what + " " + l + " is on no label list");
        // emplace keeps the earlier entry when the label is taken, so the message can name both
        // the first owner and the newcomer.
        auto [it, fresh] = byLabel.emplace(l, what);
        f.check(fresh, "two rows for label " + l + ": " + it->second + " and " + what);
    };
    for (const RoomRow& r : t.rooms)
        label(r.label, "room");
    for (const CloseupRow& z : t.closeups) {
        label(z.label, "close-up");
        f.check(listed(t.labels, z.backFrame), "close-up " + z.label + ": no room " + z.backFrame);
    }
    for (const InnerRow& v : t.inner)
        label(v.label, "inner view");
    for (const PuzzleViewRow& p : t.puzzles) {
        label(p.label, "puzzle view");
        f.check(listed(t.labels, p.returnLabel) && listed(t.labels, p.backFrame),
                "puzzle view " + p.label + ": its return or back label is on no list");
    }
    for (const auto& [item, view] : t.innerViewItems)
        f.check(byLabel.count(view) && byLabel[view] == "inner view",
                "item " + item + " opens " + view + ", which is no inner view");

    // Bindings and rows are compared in both directions: a clip row that no scene binds is a
    // fault, and so is a bound clip without a row.
    const auto binders = bindersOf(t);
    for (const ClipRow& c : t.clips)
        f.check(binders.count(c.clip), "clip " + c.clip + ": no scene binds it");
    for (const auto& [clip, scenes] : binders)
        f.check(rowOf(t, clip), scenes.front() + " binds " + clip + ", which has no clip row");
    for (const ClipRow& c : t.clips) {
        auto* set = c.as<SetDropPart>();
        if (set && set->handover) {
            const Handover& h = *set->handover;
            f.check(byLabel[h.puzzleLabel] == "puzzle view",
                    "clip " + c.clip + ": hands over to " + h.puzzleLabel + ", no puzzle view");
            // The close-up named in a hand-over must itself be among the scenes that bind the
            // clip.
            auto it = binders.find(c.clip);
            f.check(it != binders.end() && listed(it->second, h.closeup),
                    "clip " + c.clip + ": its hand-over close-up " + h.closeup + " binds it not");
        }
        if (c.chain)
            f.check(byLabel.count(c.chain->whileLabel) && byLabel.count(c.chain->label),
                    "clip " + c.clip + ": its chain names a label without a row");
    }
}

// The first frame of a clip, or of any of its labels, showing `name`.
bool showsAnywhere(const MovieClipPtr& clip, const std::string& name) {
    // A child can only be found by name while its frame is showing, so the clip is stepped through
    // its frames. The search moves the clip itself and leaves it on the matching frame, or on its
    // last frame when nothing matched.
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        if (clip->getChildByName(name)) return true;
    }
    return false;
}

// Holds the tables against the scene timeline built from the library. It keeps references only, so
// the tables, the library and the collector must outlive it; libraryFaults uses it as a temporary
// within one statement.
class LibraryCheck {
  public:
    LibraryCheck(const GameTables& t, const lark::AssetPackage& library, Faults& f)
        : t_(t), library_(library), f_(f) {}

    // Without the scene timeline every later check would fail for the same reason, so that one
    // fault ends the run.
    void run() {
        auto scene = library_.symbols.createClip("gameMc");
        if (!scene) return f_.add("the library has no scene timeline gameMc");
        // This finds scene labels missing from the tables; the opposite case, a row whose label
        // the scene lacks, is reported by at.
        for (const auto& l : scene->labels())
            f_.check(listed(t_.labels, l.name), "label " + l.name + " is on no label list");
        for (const CloseupRow& z : t_.closeups)
            closeup(z);
        for (const RoomRow& r : t_.rooms)
            room(r);
        for (const InnerRow& v : t_.inner)
            inner(v);
        for (const PuzzleViewRow& p : t_.puzzles)
            puzzle(p);
        for (const DropRule& d : t_.drops)
            drop(d);
        items();
    }

  private:
    // Creates a new scene for each call, so frames moved while checking one row cannot affect the
    // next. When it returns null the fault is already recorded, and callers simply return.
    MovieClipPtr at(const std::string& label) {
        auto scene = library_.symbols.createClip("gameMc");
        if (scene && scene->frameOfLabel(label) > 0 && scene->gotoAndStop(label)) return scene;
        f_.add("the scene timeline lacks label " + label);
        return nullptr;
    }
    // `name` in the scene at `label`, as a clip; a fault when it is not there.
    MovieClipPtr need(const MovieClipPtr& scene, const std::string& label,
                      const std::string& name) {
        // A null result has been reported here, so callers test it only to avoid using it.
        auto c = scene ? scene->child<MovieClip>(name) : nullptr;
        f_.check(c != nullptr, label + " lacks " + name);
        return c;
    }

    void closeup(const CloseupRow& z) {
        auto scene = at(z.label);
        if (!scene) return;
        need(scene, z.label, "downbtn");
        // The object's name carries the item number, so item 7 must be there as obj7.
        if (z.kind == CloseupKind::Pickup) need(scene, z.label, "obj" + n(z.item));
        for (const auto& name : z.clips) {
            const ClipRow* row = rowOf(t_, name);
            auto clip = need(scene, z.label, name);
            // A clip without a row is passed over, since tableFaults already reports it.
            if (row && clip) animated(scene, z.label, *clip, *row);
        }
    }

    // Checks what the clip's kind needs of its children and frames. Some of these parts, such as
    // lock1 and loadMc1, lie on the scene beside the clip, while the q and i parts are children of
    // the clip itself.
    void animated(const MovieClipPtr& scene, const std::string& label, MovieClip& clip,
                  const ClipRow& row) {
        const std::string at = label + "." + row.clip;
        const int frames = clip.totalFrames();
        if (auto* lock = row.as<DialLockPart>()) {
            auto button = need(scene, label, "lock1");
            f_.check(!button || button->totalFrames() == 2,
                     label + ".lock1: closed and open frames");
            f_.check(clip.frameOfLabel("a1") > 0, at + " lacks its opening label a1");
            // Dial d is the child q followed by its number and its answer is answers[d], so an
            // answer of 5 asks for at least 6 frames. The null test below is needed because the
            // message reads the dial's frame count even when the check holds.
            for (int d = 1; d <= lock->dials(); ++d) {
                auto dial = clip.child<MovieClip>("q" + n(d));
                f_.check(dial != nullptr, at + " lacks dial q" + n(d));
                // A dial never rests on its last frame.
                if (dial)
                    f_.check(dial->totalFrames() >= lock->answers[d] + 1,
                             at + ".q" + n(d) + " has " + n(dial->totalFrames()) +
                                 " frames, its answer " + n(lock->answers[d]) + " needs one more");
            }
        }
        if (row.kind() == ClipKind::ClickOpen)
            f_.check(clip.frameOfLabel("a1") > 0, at + " lacks its opening label a1");
        if (auto* tap = row.as<TapSequencePart>()) {
            auto bar = need(scene, label, "loadMc1");
            // Entry 0 is not a press, so a sequence of 4 entries has 3 presses and asks for a bar
            // of at least 6 frames, two for each press.
            const int presses = static_cast<int>(tap->sequence.size()) - 1;
            if (bar)
                f_.check(bar->totalFrames() >= 2 * presses,
                         label + ".loadMc1 has " + n(bar->totalFrames()) + " frames for " +
                             n(presses) + " presses");
            for (int b = 1; b <= tap->buttons; ++b) {
                auto button = clip.child<MovieClip>("q" + n(b));
                f_.check(button && button->totalFrames() == 2, at + ".q" + n(b) + ": a lit frame");
            }
            // The two ways of finishing need different timelines: one stops on frame 2, which must
            // also be the last, and the other needs a frame 3 to play from.
            if (tap->finishOnFrame2)
                f_.check(frames == 2, at + " ends on frame 2, so it has exactly 2 frames");
            else
                f_.check(frames >= 3, at + " plays from frame 3");
        }
        if (auto* set = row.as<SetDropPart>()) {
            for (std::size_t p = 1; p <= set->items.size(); ++p)
                f_.check(clip.getChildByName("i" + n(static_cast<int>(p))) != nullptr,
                         at + " lacks its part i" + n(static_cast<int>(p)));
            // With only 3 frames, frame 3 would also be the last, and the two scripts would fall
            // on the same frame.
            if (set->handover)
                f_.check(frames >= 4, at + ": frame 3 and the last carry two scripts (4 frames)");
        }
        // The offered objects are looked for on the last frame, so the clip is moved there only
        // now; the checks above look up its parts on the frame it showed on arrival.
        clip.gotoAndStop(frames);
        for (const Offer& o : row.offers)
            f_.check(clip.getChildByName("obj" + n(o.item)) != nullptr,
                     at + " lacks obj" + n(o.item) + " on its last frame");
    }

    // Copies need only be present, while the room's own click-open clips must also have the label
    // a1 that they open at.
    void room(const RoomRow& r) {
        auto scene = at(r.label);
        if (!scene) return;
        for (const auto& name : r.copies)
            need(scene, r.label, name);
        for (const auto& name : r.ownClips)
            if (auto clip = need(scene, r.label, name))
                if (const ClipRow* row = rowOf(t_, name); row && row->kind() == ClipKind::ClickOpen)
                    f_.check(clip->frameOfLabel("a1") > 0, r.label + "." + name + " lacks a1");
        // Names in a hide rule may belong to any kind of display object, so they are looked up
        // without asking for a clip.
        for (const HideRule& h : r.hides)
            for (const auto& name : h.names)
                f_.check(scene->getChildByName(name) != nullptr, r.label + " lacks " + name);
    }

    // An inner view must have its close button, and its click-open clips need the label a1 just as
    // those in rooms and close-ups do.
    void inner(const InnerRow& v) {
        auto scene = at(v.label);
        if (!scene) return;
        need(scene, v.label, "closeBtn");
        for (const auto& name : v.clips) {
            auto clip = need(scene, v.label, name);
            const ClipRow* row = rowOf(t_, name);
            if (clip && row && row->kind() == ClipKind::ClickOpen)
                f_.check(clip->frameOfLabel("a1") > 0, v.label + "." + name + " lacks a1");
        }
        for (const ShowRule& s : v.shows) {
            // An empty within means that the object is sought in the scene itself and not in a
            // holder clip. A missing holder counts as a missing object.
            auto holder = s.within.empty() ? scene : scene->child<MovieClip>(s.within);
            f_.check(holder && showsAnywhere(holder, s.name),
                     v.label + " lacks " + (s.within.empty() ? "" : s.within + ".") + s.name);
        }
    }

    // The first five names are the controls that every puzzle view shares; the last is the row's
    // own puzzle clip.
    void puzzle(const PuzzleViewRow& p) {
        auto scene = at(p.label);
        if (!scene) return;
        for (const char* name : {"hint_btn", "reset_btn", "skip_btn", "mcSkip", "downbtn"})
            need(scene, p.label, name);
        need(scene, p.label, p.clip);
    }

    void drop(const DropRule& d) {
        auto scene = at(d.label);
        if (!scene) return;
        // The target must have a frame beyond its rest frame and must also reach playFrom. A rest
        // frame of 1 with playFrom 5 asks for 5 frames, and a rest frame of 2 with playFrom 0 asks
        // for 3.
        if (auto target = need(scene, d.label, d.target))
            f_.check(target->totalFrames() >= std::max(d.restFrame + 1, d.playFrom),
                     d.label + "." + d.target + " has no frame to play on to");
    }

    void items() {
        // Entry 0 of the names is not an item, so 41 entries mean 40 items and as many slot
        // frames. The size is cast before the subtraction, so an empty table gives -1 and not a
        // huge unsigned number.
        const int count = static_cast<int>(t_.strInventoryObject.size()) - 1;
        auto slot = library_.symbols.createClip("gameItemSlot");
        f_.check(slot && slot->totalFrames() >= count,
                 "gameItemSlot lacks a frame for each of the " + n(count) + " items");
        auto game = at("game");
        f_.check(game && game->getChildByName("_tween1"), "game lacks the fly-in clip _tween1");
    }

    const GameTables& t_;
    const lark::AssetPackage& library_;
    Faults& f_;
};

}  // namespace

// Returns the package's library, or null after recording a test failure, so it must be called from
// a running test. Results are cached by package name alone, and a failed load is cached too: later
// calls fail again without reading the folders a second time. The map is static and its entries do
// not move, so the pointer stays valid across tests.
const lark::AssetPackage* libraryOf(const PackageUnderTest& package) {
    static std::map<std::string, lark::LoadResult> loaded;
    auto it = loaded.find(package.name);
    if (it == loaded.end())
        it = loaded.emplace(package.name, lark::loadAssetFolders(package.assets)).first;
    if (!it->second.ok()) {
        ADD_FAILURE() << package.name << ": " << it->second.errors.front().text();
        return nullptr;
    }
    return &*it->second.package;
}

std::vector<std::string> tableFaults(const GameTables& t) {
    Faults f;
    once(f, t.clips, "clip row", [](const ClipRow& c) { return c.clip; });
    // The target is part of the key, so one item may have several rules at the same label as long
    // as each aims at a different clip.
    once(f, t.drops, "drop rule",
         [](const DropRule& d) { return d.label + "/" + n(d.item) + "/" + d.target; });
    // Puzzle rows are compared here by clip; a repeated label is caught by rowsMeetTheirScenes.
    once(f, t.puzzles, "puzzle view clip", [](const PuzzleViewRow& p) { return p.clip; });
    for (const RoomRow& r : t.rooms)
        once(f, r.hides, ("hide rule of " + r.label).c_str(), [](const HideRule& h) {
            // The key is all the rule's names in order, so {a, b} and {b, a} count as different
            // rules.
            std::string s;
            for (const auto& name : h.names)
                s += name + " ";
            return s;
        });
    for (const ClipRow& c : t.clips)
        ignoredClipFields(f, c);
    for (const CloseupRow& z : t.closeups)
        ignoredCloseupFields(f, z);
    for (const DropRule& d : t.drops)
        ignoredDropFields(f, d);
    keysListed(f, t);
    rowsMeetTheirScenes(f, t);
    setsAgreeWithDrops(f, t);
    return f.take();
}

// Covers only what needs the library; faults among the rows themselves come from tableFaults, so a
// full check calls both.
std::vector<std::string> libraryFaults(const GameTables& t, const lark::AssetPackage& library) {
    Faults f;
    LibraryCheck(t, library, f).run();
    return f.take();
}

}  // namespace larkmoor::testing
