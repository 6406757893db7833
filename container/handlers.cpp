// Scene handlers by label: the game's own handlers first, then the screens of
// the container, then the game's rows of rooms, close-ups, inner views and
// puzzle views. A listed label without a row has a handler that does nothing.
#include "container/gamecontainer.h"

namespace larkmoor {

namespace {
template <class Row>
const Row* findRow(const std::vector<Row>& rows, const std::string& label) {
    for (const Row& r : rows)
        if (r.label == label) return &r;
    return nullptr;
}
}  // namespace

// Precedence decides what a label runs: an entry in tables_.handlers comes first, so a game can
// replace even "start" or a label that also has a row. After that come the five fixed screens,
// then the four row tables in turn. The first match ends the search, so one label never runs two
// handlers.
void gamecontainer::runHandler(const std::string& label) {
    if (auto it = tables_.handlers.find(label); it != tables_.handlers.end()) {
        it->second(*this);
        return;
    }
    struct Screen {
        const char* label;
        void (gamecontainer::*handler)();
    };
    static constexpr Screen kScreens[] = {{"add", &gamecontainer::addHandler},
                                          {"start", &gamecontainer::startHandler},
                                          {"inst", &gamecontainer::instHandler},
                                          {"game", &gamecontainer::gameHandler},
                                          {"cong", &gamecontainer::congHandler}};
    for (const Screen& s : kScreens)
        if (label == s.label) return (this->*s.handler)();
    // The handlers receive the row inside tables_ itself, not a copy, and their listeners and
    // frame scripts keep pointers to it. The row vectors must therefore not grow or be rebuilt
    // once scenes are running.
    if (auto* room = findRow(tables_.rooms, label)) return roomHandler(*room);
    if (auto* closeup = findRow(tables_.closeups, label)) return closeupHandler(*closeup);
    if (auto* inner = findRow(tables_.inner, label)) return innerHandler(*inner);
    if (auto* puzzle = findRow(tables_.puzzles, label)) return puzzleViewHandler(*puzzle);
}

// The callback captures a raw this; weak_from_this() goes along as a weak reference, so a
// registered listener does not keep the container alive.
lark::Listener gamecontainer::on(const char* name, void (gamecontainer::*handler)(const Event&)) {
    return lark::Listener(name, weak_from_this(),
                          [this, handler](const Event& e) { (this->*handler)(e); });
}

void gamecontainer::armControl(const MovieClipPtr& control, lark::EventType type, const char* name,
                               void (gamecontainer::*handler)(const Event&)) {
    if (!control) return;
    control->setHandCursor(true);
    control->addEventListener(type, on(name, handler));
}

// Type and name must be the ones given to armControl, as the name is what identifies the listener
// here. The hand cursor stays as it was set.
void gamecontainer::disarmControl(const MovieClipPtr& control, lark::EventType type,
                                  const char* name) {
    if (control) control->removeEventListener(type, name);
}

}  // namespace larkmoor
