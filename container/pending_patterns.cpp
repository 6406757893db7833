// Placeholders until the scene patterns and the puzzle-view shell land; each
// goes when its real definition is written.
#include "container/gamecontainer.h"

namespace larkmoor {
void gamecontainer::roomHandler(const RoomRow&) {}
void gamecontainer::closeupHandler(const CloseupRow&) {}
void gamecontainer::innerHandler(const InnerRow&) {}
void gamecontainer::puzzleViewHandler(const PuzzleViewRow&) {}
}  // namespace larkmoor
