#include "games/brambleton/brambleton.h"

namespace brambleton {

larkmoor::GameTables tables() {
    larkmoor::GameTables t;
    addItems(t);
    addRotationPuzzle(t);
    addSlidingPuzzle(t);
    return t;
}

}  // namespace brambleton
