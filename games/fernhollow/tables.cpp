/*
 * Assembles the game's tables; addScenes assigns t.clips whole, so addInnerViews must append after
 * it.
 */
#include "games/fernhollow/fernhollow.h"

namespace fernhollow {

larkmoor::GameTables tables() {
    larkmoor::GameTables t;
    addItems(t);
    addScenes(t);
    addInnerViews(t);
    addPieceFitPuzzle(t);
    addTreePuzzle(t);
    return t;
}

}  // namespace fernhollow
