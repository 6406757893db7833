/*
 * Builds the game's tables by passing one object through six fillers in turn.
 */
#include "games/tallowick/tallowick.h"

namespace tallowick {

larkmoor::GameTables tables() {
    larkmoor::GameTables t;
    addItems(t);
    addScenes(t);
    addInnerViews(t);
    addKnightPuzzle(t);
    addWeightedSumPuzzle(t);
    addRingPuzzle(t);
    return t;
}

}  // namespace tallowick
