/*
 * Builds one GameTables by passing it through four add functions in turn.
 */
#include "games/brambleton/brambleton.h"

namespace brambleton {

larkmoor::GameTables tables() {
    larkmoor::GameTables t;
    addItems(t);
    addScenes(t);
    addRotationPuzzle(t);
    addSlidingPuzzle(t);
    return t;
}

}  // namespace brambleton
