// The scene patterns every game is built from: the scene prologue, room,
// close-up and inner-view handlers, and the start, hand-over and end scripts
// of the animated clips, all driven by the game's rows.
#include <algorithm>

#include "container/gamecontainer.h"
#include "core/trace.h"

namespace larkmoor {

namespace {
// The first row with the name wins, so a second row for the same clip would never be used. The
// result points into the vector and is null when no row fits.
template <class Row>
const Row* findClip(const std::vector<Row>& rows, std::string_view name) {
    for (const Row& r : rows)
        if (r.clip == name) return &r;
    return nullptr;
}

// Looks at direct children only. Names such as "obj3" or "i1" can recur inside nested clips, and a
// deep search could pick the wrong one.
lark::DisplayObjectPtr ownChild(const lark::Container& parent, std::string_view name) {
    for (const auto& c : parent.children())
        if (c->name() == name) return c;
    return nullptr;
}

// An empty test list passes, so a rule without conditions always applies.
bool allPass(const gamecontainer& game, const std::vector<KeyTest>& tests) {
    return std::all_of(tests.begin(), tests.end(),
                       [&game](const KeyTest& t) { return game.passes(t); });
}

// Turns the reference a frame script receives into an owning pointer. The clip must already be
// held by a shared_ptr; otherwise shared_from_this() throws.
MovieClipPtr selfOf(MovieClip& clip) {
    return std::static_pointer_cast<MovieClip>(clip.shared_from_this());
}
}  // namespace

// The row a scene names a clip by; a name without a row is the game's slip,
// worth a trace rather than a silent gap.
const ClipRow* gamecontainer::namedRow(std::string_view name) const {
    const ClipRow* row = clipRow(name);
    if (!row) lark::debugTrace("a scene names the clip " + std::string(name) + " without a row");
    return row;
}

// A child that is absent or is no MovieClip becomes null in the cast, and bindClip ignores null.
void gamecontainer::bindNamed(const ClipRow& row, bool roomCopy) {
    bindClip(std::dynamic_pointer_cast<MovieClip>(ownSceneChild(row.clip)), row, roomCopy);
}

lark::DisplayObjectPtr gamecontainer::ownSceneChild(std::string_view name) const {
    return gameMc ? ownChild(*gameMc, name) : nullptr;
}

// A threshold of 0 is a test for "not yet", not a minimum that anything meets: atLeast 0 fails
// once the key is 1, while atLeast 2 passes for 2, 3 and above.
bool gamecontainer::passes(const KeyTest& test) const {
    return test.atLeast == 0 ? key(test.key) == 0 : key(test.key) >= test.atLeast;
}

const ClipRow* gamecontainer::clipRow(std::string_view clip) const {
    return findClip(tables_.clips, clip);
}

// The label is updated before writeSaved(), so the save happens with the scene being entered as
// current, not the one just left.
void gamecontainer::scenePrologue() {
    if (gameMc) currentlabel = gameMc->currentLabel();
    writeSaved();
    restoreStrandedSlot();
}

// Binds the clips first and applies the hide rules last. The rules only ever hide: a name whose
// tests fail keeps the visibility it had, and nothing here shows it again.
void gamecontainer::roomHandler(const RoomRow& room) {
    scenePrologue();
    for (const auto& name : room.copies)
        if (const ClipRow* row = namedRow(name)) bindNamed(*row, true);
    for (const auto& name : room.ownClips)
        if (const ClipRow* row = namedRow(name)) bindNamed(*row, false);
    for (const HideRule& rule : room.hides) {
        if (!allPass(*this, rule.when)) continue;
        for (const auto& name : rule.names)
            if (auto o = ownSceneChild(name)) o->setVisible(false);
    }
}

void gamecontainer::closeupHandler(const CloseupRow& row) {
    scenePrologue();
    // This is where the "downbtn" arrow leads, so it has to be set for every kind of close-up.
    backFrame = row.backFrame;
    switch (row.kind) {
        // For item 7 the scene child is "obj7". It is hidden once its key is 1 or more; until then
        // object_takenfun gets it with the key's current value.
        case CloseupKind::Pickup: {
            auto obj = std::dynamic_pointer_cast<MovieClip>(
                ownSceneChild("obj" + std::to_string(row.item)));
            const std::string taken = itemKey(row.item);
            if (!obj) break;
            if (key(taken) >= 1)
                obj->setVisible(false);
            else
                object_takenfun(obj, row.item, taken, key(taken));
            break;
        }
        // Looking is enough: entering the close-up sets the clue key.
        case CloseupKind::Clue:
            setKey(row.clueKey, 1);
            break;
        case CloseupKind::LookOnly:
            break;
        case CloseupKind::Animated:
            for (const auto& name : row.clips) {
                const ClipRow* clip = namedRow(name);
                if (!clip) continue;
                if (clip->kind() == ClipKind::DialLock)
                    if (auto button = std::dynamic_pointer_cast<MovieClip>(ownSceneChild("lock1")))
                        button->gotoAndStop(1);
                if (clip->kind() == ClipKind::TapSequence) tapBar(*clip);
                bindNamed(*clip, false);
            }
            break;
    }
    // Runs after every kind, also for a pickup whose object is absent, since the breaks above
    // leave only the switch.
    if (row.after) row.after(*this);
}

void gamecontainer::innerHandler(const InnerRow& row) {
    // No prologue: the scene the view was opened from stays the resume label.
    if (row.handler) row.handler(*this);
    // Clues come before the pictures, so a picture that depends on a clue key already sees the
    // value set here. They run in row order, so a later clue can also build on an earlier one.
    for (const ClueRule& clue : row.clues)
        if (allPass(*this, clue.when)) setKey(clue.key, 1);
    for (const ShowRule& show : row.shows) {
        lark::DisplayObjectPtr picture;
        // An empty within means a child of the scene itself; otherwise the picture is looked up
        // inside the named holder, and a missing holder simply skips the rule.
        if (show.within.empty()) {
            picture = ownSceneChild(show.name);
        } else if (auto holder =
                       std::dynamic_pointer_cast<lark::Container>(ownSceneChild(show.within))) {
            picture = ownChild(*holder, show.name);
        }
        // Sets the visibility both ways, unlike a room's hide rules.
        if (picture) picture->setVisible(passes(show.when));
    }
    for (const auto& name : row.clips)
        if (const ClipRow* clip = namedRow(name)) bindNamed(*clip, false);
}

// Attaches the row's scripts to the clip: the start script on frame 1, the hand-over on frame 3
// where the row has one, the row's own hooks, and the end script on the last frame.
void gamecontainer::bindClip(const MovieClipPtr& clip, const ClipRow& row, bool roomCopy) {
    if (!clip) return;
    // The clip holds its scripts, so a script holding the clip strongly would form a cycle that
    // never frees it. The weak pointer is locked only while a body runs.
    std::weak_ptr<MovieClip> weak = clip;
    const ClipRow* r = &row;  // rows live as long as the container
    auto bind = [&](int frame, std::string name, std::function<void(MovieClip&)> body) {
        clip->addFrameScript(frame, lark::FrameScript(std::move(name), weak_from_this(),
                                                      [weak, body = std::move(body)] {
                                                          if (auto c = weak.lock()) body(*c);
                                                      }));
    };
    bind(1, "start" + row.clip, [this, r](MovieClip& c) { startScript(c, *r); });
    // Frame 3 matters only to a set drop with a hand-over; startScript sends a solved clip there
    // rather than to its end.
    if (auto* set = row.as<SetDropPart>(); set && set->handover) {
        const bool roomOnly = roomCopy && tables_.roomCopyHandover == RoomCopyHandover::RoomOnly;
        bind(3, "start" + row.clip + "3", [this, r, roomOnly](MovieClip& c) {
            if (roomOnly)
                roomCopyHandoverScript(c, *r);
            else
                handoverScript(c, *r);
        });
    }
    for (const auto& [frame, hook] : row.frameScripts) {
        const ClipHook* h = &hook;
        bind(frame, "start" + row.clip + std::to_string(frame),
             [this, h](MovieClip& c) { (*h)(*this, c); });
    }
    bind(clip->totalFrames(), "stop" + row.clip, [this, r](MovieClip& c) { endScript(c, *r); });
}

// A start hook of the row replaces everything below. Otherwise the clip is halted and its kind of
// part decides: a solved one goes to its resting frame, or plays on, and an unsolved one is made
// ready for the player.
void gamecontainer::startScript(MovieClip& clip, const ClipRow& row) {
    if (row.start) return row.start(*this, clip);
    clip.stop();
    const int last = clip.totalFrames();
    const bool solved = key(row.key) >= 1;
    if (auto* lock = row.as<DialLockPart>()) {
        if (solved) {
            clip.gotoAndStop(last);
            return;
        }
        // Once all part keys are set, the combined lock's clue counts as found, and this happens
        // before openLock receives the clue key. The empty check is essential: all_of is true for
        // an empty list, so a lock without parts would otherwise get its clue at once.
        if (!lock->compositeOf.empty() &&
            std::all_of(lock->compositeOf.begin(), lock->compositeOf.end(),
                        [this](const std::string& k) { return key(k) >= 1; }) &&
            key(lock->clueKey) == 0)
            setKey(lock->clueKey, 1);
        openLock(selfOf(clip), lock->dials(), row.key, lock->answers, lock->clueKey, "a1", "q",
                 "slide", std::dynamic_pointer_cast<MovieClip>(ownSceneChild("lock1")),
                 key(row.key));
    } else if (row.as<ClickOpenPart>()) {
        if (solved)
            clip.gotoAndStop(last);
        else
            Click_Movefun(selfOf(clip), row.key, "a1", "slide", key(row.key));
    } else if (auto* drop = row.as<SingleDropPart>()) {
        // Playing begins at frame 2 because frame 1 holds this very script, which would stop the
        // clip again.
        if (solved && drop->playOnKey)
            clip.gotoAndPlay(2);
        else if (solved)
            clip.gotoAndStop(last);
    } else if (auto* set = row.as<SetDropPart>()) {
        if (solved) {
            // With a hand-over the next step depends on further keys, so frame 3's script decides
            // it; without one the clip rests at its end.
            clip.gotoAndStop(set->handover ? 3 : last);
            return;
        }
        // Parts are numbered by position, not by item: with items {12, 30}, "i1" shows for item 12
        // and "i2" for item 30, each once its hit key is set.
        for (std::size_t i = 0; i < set->items.size(); ++i)
            if (auto part = ownChild(clip, "i" + std::to_string(i + 1)))
                part->setVisible(key(hitKey(set->items[i])) >= 1);
    } else if (auto* tap = row.as<TapSequencePart>()) {
        tapStart(clip, row, *tap);
    }
}

// Decides on frame 3 what follows a completed set. With the puzzle unsolved it leads into the
// puzzle view; with the puzzle solved it plays the follow-up once; with the follow-up key set it
// goes to the last frame.
void gamecontainer::handoverScript(MovieClip& clip, const ClipRow& row) {
    const Handover& h = *row.as<SetDropPart>()->handover;
    clip.stop();
    if (key(h.followUpKey) >= 1) clip.gotoAndStop(clip.totalFrames());
    const bool complete = key(row.key) >= 1;
    if (complete && key(h.puzzleKey) >= 1 && key(h.followUpKey) == 0) {
        // Set before playing on: from frame 2 the clip reaches frame 3 again, and the key, now 1,
        // sends it to the end. Without it the clip would circle between frames 2 and 3.
        setKey(h.followUpKey, 1);
        clip.gotoAndPlay(2);
    }
    // The label test keeps a copy of the clip in another scene from pulling the player into the
    // puzzle view.
    if (complete && key(h.puzzleKey) == 0 && gameMc && gameMc->currentLabel() == h.closeup)
        goLabel(h.puzzleLabel);
}

// The first game's copies wait on frame 3 and never lead into the puzzle view;
// the follow-up key sends them to their end.
void gamecontainer::roomCopyHandoverScript(MovieClip& clip, const ClipRow& row) {
    clip.stop();
    if (key(row.as<SetDropPart>()->handover->followUpKey) >= 1)
        clip.gotoAndStop(clip.totalFrames());
}

// The outcomes exclude each other, in this order: the row's own end hook, the ending, a chained
// jump, then the normal end. A row with a chain therefore never reaches its retire list or offers
// here.
void gamecontainer::endScript(MovieClip& clip, const ClipRow& row) {
    if (row.end) return row.end(*this, clip);
    if (row.endingTrigger) return endingTrigger(clip, row);
    clip.stop();
    if (row.chain) {
        enablefalse();
        if (gameMc && gameMc->currentLabel() == row.chain->whileLabel) goLabel(row.chain->label);
        return;
    }
    // Solved clips are sent straight to their last frame, so this can run again for items already
    // gone; visiblefalse tolerates that.
    for (int item : row.retire)
        visiblefalse(item);
    enabletrue();
    for (std::size_t i = 0; i < row.offers.size(); ++i)
        offer(clip, row.offers[i], static_cast<int>(i));
}

// Offers the item lying inside the finished clip, or hides it when its key has reached the
// threshold. The position in the row picks the click function: of three offers the first uses
// object_takenfun, the second and third object_takenfun2.
void gamecontainer::offer(MovieClip& clip, const Offer& offer, int which) {
    auto obj =
        std::dynamic_pointer_cast<MovieClip>(ownChild(clip, "obj" + std::to_string(offer.item)));
    if (!obj) return;
    if (key(offer.key) >= offer.threshold) {
        obj->setVisible(false);
        return;
    }
    if (which == 0)
        object_takenfun(obj, offer.item, offer.key, key(offer.key));
    else
        object_takenfun2(obj, offer.item, offer.key, key(offer.key));
}

// Input stays locked for the 1000 ms pause before the ending. It is unlocked just before the jump,
// so "cong" is not entered with the lock on.
void gamecontainer::endingTrigger(MovieClip& clip, const ClipRow& row) {
    clip.stop();
    for (int item : row.retire)
        visiblefalse(item);
    enablefalse();
    context_.setTimeout(1000, lark::slot(this, "endingTrigger", [this] {
                            removel();
                            enabletrue();
                            goLabel("cong");
                        }));
}

}  // namespace larkmoor
