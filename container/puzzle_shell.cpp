// The puzzle-view shell: what every puzzle view has around its puzzle (hint,
// reset and skip buttons, the skip panel) and the step that marks the puzzle
// solved and returns to the close-up the view was entered from.
#include "container/gamecontainer.h"

namespace larkmoor {

namespace {
// "61" for "zoom61": the handlers of each view carry its number.
std::string viewNumber(const PuzzleViewRow& row) {
    // A label of four characters or fewer has nothing after the prefix and is used whole, so the
    // handler names stay distinct.
    return row.label.size() > 4 ? row.label.substr(4) : row.label;
}
}  // namespace

// Prepares the view on entry: the panel is closed and the hint set to its first frame, then either
// the buttons are hidden because the puzzle is solved, or puzzle and buttons are wired up. Parts
// missing from the scene are skipped one by one.
void gamecontainer::puzzleViewHandler(const PuzzleViewRow& row) {
    scenePrologue();
    backFrame = row.backFrame;
    auto named = [this](const char* name) {
        return std::dynamic_pointer_cast<MovieClip>(ownSceneChild(name));
    };
    auto panel = named("mcSkip");
    auto hint = named("hint_btn");
    auto skip = named("skip_btn");
    auto reset = named("reset_btn");
    auto puzzle = named(row.clip.c_str());
    if (panel) {
        panel->setVisible(false);
        panel->gotoAndStop(1);
    }
    if (hint) hint->gotoAndStop(1);
    const bool current = gameMc && gameMc->currentLabel() == row.label;
    if (!current) return;
    // Returning here leaves startpuzz unbound, so the row's setup does not run for a puzzle
    // already solved.
    if (key(row.key) >= 1) {
        for (const auto& b : {skip, reset, hint})
            if (b) b->setVisible(false);
        if (row.stopClipWhenSolved && puzzle) puzzle->stop();
        return;
    }
    // The callbacks outlive this call, so they keep a pointer to the row in the tables, not a
    // reference to the local parameter.
    const PuzzleViewRow* r = &row;
    const std::string n = viewNumber(row);
    auto control = [this, r](const MovieClipPtr& c, std::string name,
                             void (gamecontainer::*handler)(const PuzzleViewRow&)) {
        if (!c) return;
        c->setHandCursor(true);
        c->addEventListener(
            lark::EventType::Click,
            lark::Listener(std::move(name), weak_from_this(),
                           [this, r, handler](const Event&) { (this->*handler)(*r); }));
    };
    if (puzzle) {
        puzzle->addFrameScript(
            1, lark::FrameScript("startpuzz" + n, weak_from_this(), [this, r] { startpuzz(*r); }));
    }
    if (skip) skip->setVisible(true);
    if (reset) reset->setVisible(true);
    control(skip, "skipfun" + n, &gamecontainer::skipfun);
    control(reset, "resetfun" + n, &gamecontainer::resetfun);
    control(hint, "hintfun" + n, &gamecontainer::hintfun);
    if (skip) showLanguage(skip);
}

void gamecontainer::startpuzz(const PuzzleViewRow& row) {
    auto puzzle = std::dynamic_pointer_cast<MovieClip>(ownSceneChild(row.clip));
    if (puzzle) puzzle->stop();
    enabletrue();
    // Stored before setup runs, because setup gets only the container and can find its clip
    // through this map. The entry may be null when the scene has no such clip.
    puzzleClips[row.clip] = puzzle;
    if (row.setup) row.setup(*this);
}

void gamecontainer::hintfun(const PuzzleViewRow&) {
    auto hint = std::dynamic_pointer_cast<MovieClip>(ownSceneChild("hint_btn"));
    if (!hint) return;
    // Toggles between frames 1 and 2; from any other frame it returns to 1.
    hint->gotoAndStop(hint->currentFrame() == 1 ? 2 : 1);
}

// Undoes the player's moves through the row's reset, then runs the same setup as on entry, so
// setup must be able to run more than once.
void gamecontainer::resetfun(const PuzzleViewRow& row) {
    if (row.reset) row.reset(*this);
    if (row.setup) row.setup(*this);
}

// Only opens the panel; nothing is solved yet. "btn1" confirms the skip through onbtnpuzz, and
// "btn2" closes the panel through onbtn1puzz.
void gamecontainer::skipfun(const PuzzleViewRow& row) {
    auto panel = std::dynamic_pointer_cast<MovieClip>(ownSceneChild("mcSkip"));
    if (!panel) return;
    panel->setVisible(true);
    // The panel moves to frame 2 before its children are looked up, so that the text and buttons
    // are those of the open panel.
    panel->gotoAndStop(2);
    if (auto text = panel->child<MovieClip>("txt1")) showLanguage(text);
    enabletrue();
    const PuzzleViewRow* r = &row;
    const std::string n = viewNumber(row);
    auto button = [&](const char* name, std::string key,
                      void (gamecontainer::*handler)(const PuzzleViewRow&)) {
        auto b = panel->child<MovieClip>(name);
        if (!b) return;
        b->setHandCursor(true);
        b->addEventListener(
            lark::EventType::Press,
            lark::Listener(std::move(key), weak_from_this(),
                           [this, r, handler](const Event&) { (this->*handler)(*r); }));
    };
    button("btn1", "onbtnpuzz" + n, &gamecontainer::onbtnpuzz);
    button("btn2", "onbtn1puzz" + n, &gamecontainer::onbtn1puzz);
}

// A confirmed skip counts as a solution: puzzle1Solved sets the puzzle's key just as solving does.
// The promotion page opens only for rows that name one.
void gamecontainer::onbtnpuzz(const PuzzleViewRow& row) {
    if (!row.promotionPage.empty()) {
        showbanner();
        openPage(row.promotionPage);
    }
    if (auto panel = ownSceneChild("mcSkip")) panel->setVisible(false);
    if (auto skip = ownSceneChild("skip_btn")) skip->setVisible(false);
    puzzle1Solved(row);
}

void gamecontainer::onbtn1puzz(const PuzzleViewRow&) {
    if (auto panel = ownSceneChild("mcSkip")) panel->setVisible(false);
}

namespace {
// Key set and saved, then the return jump: some views jump only while they are
// still current, some lock input first (the return close-up unlocks it).
void solveAndReturn(gamecontainer& game, const PuzzleViewRow& row) {
    // The key comes before the test for the current view, so a player who left during the solve
    // delay keeps the solution even when the return jump is dropped.
    game.setKey(row.key, 1);
    const bool current = game.gameMc && game.gameMc->currentLabel() == row.label;
    if (row.returnOnlyWhileCurrent && !current) return;
    if (row.lockBeforeReturn) game.enablefalse();
    game.goLabel(row.returnLabel);
}
}  // namespace

// The route of a skipped puzzle: it hides the buttons and returns at once, without the row's solve
// delay.
void gamecontainer::puzzle1Solved(const PuzzleViewRow& row) {
    if (auto skip = ownSceneChild("skip_btn")) skip->setVisible(false);
    if (auto reset = ownSceneChild("reset_btn")) reset->setVisible(false);
    solveAndReturn(*this, row);
}

// Lets puzzle code report success by label, as in "zoom61"; a label without a row does nothing.
void gamecontainer::puzzleSolved(std::string_view label) {
    for (const auto& row : tables_.puzzles)
        if (row.label == label) return puzzleSolved(row);
}

// Passing true switches off the mouse for the container and its children together; false gives
// both back.
void gamecontainer::moveLock(bool on) {
    setMouseEnabled(!on);
    setMouseChildren(!on);
}

// With a delay the whole step waits, the key included: for 500 ms the puzzle still counts as
// unsolved, then key and return follow together. Zero or a negative delay acts immediately.
void gamecontainer::puzzleSolved(const PuzzleViewRow& row) {
    if (row.solveDelayMs <= 0) return solveAndReturn(*this, row);
    const PuzzleViewRow* r = &row;
    context_.setTimeout(row.solveDelayMs, lark::slot(this, "puzzleSolved" + viewNumber(row),
                                                     [this, r] { solveAndReturn(*this, *r); }));
}

}  // namespace larkmoor
