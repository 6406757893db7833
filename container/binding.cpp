// Start-up and scene binding: the label binding on the scene timeline's first
// frame, scene handlers by label, the input lock and label jumps.
#include "container/gamecontainer.h"

namespace larkmoor {

void gamecontainer::init() {
    main();
    if (gameMc) gameMc->stop();
    gamecontaineraddFrameScriptsToLabels();
}

// The label scripts are attached only when frame 1's script runs, not directly from init().
void gamecontainer::gamecontaineraddFrameScriptsToLabels() {
    if (gameMc) gameMc->addFrameScript(1, lark::slot(this, &gamecontainer::gameHandler1));
}

void gamecontainer::gameHandler1() {
    addFrameScriptsToLabels();
}

void gamecontainer::addFrameScriptsToLabels() {
    if (!gameMc) return;
    for (const auto& label : gameMc->labels()) {
        const auto& listed = tables_.labels;
        if (std::find(listed.begin(), listed.end(), label.name) == listed.end()) continue;
        // Each closure owns its copy of the name, because it can run long after this loop has
        // ended.
        std::string name = label.name;
        gameMc->addFrameScript(label.frame, lark::FrameScript(name + "Handler", weak_from_this(),
                                                              [this, name] { runHandler(name); }));
    }
}

// Locks scene input while an opened lock, clicked clip or dropped item plays on; the lock holds
// until enabletrue() is called, as congHandler() does.
void gamecontainer::enablefalse() {
    if (!gameMc) return;
    gameMc->setMouseEnabled(false);
    gameMc->setMouseChildren(false);
}

void gamecontainer::enabletrue() {
    if (!gameMc) return;
    gameMc->setMouseEnabled(true);
    gameMc->setMouseChildren(true);
}

// A label the timeline doesn't have leaves it on its current frame.
void gamecontainer::goLabel(std::string_view label) {
    if (gameMc && gameMc->frameOfLabel(label) > 0) gameMc->gotoAndStop(label);
}

}  // namespace larkmoor
