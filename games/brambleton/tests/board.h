// A puzzle board of Brambleton on a harness of its own: the board's own file
// loaded beside a small scene timeline, so the tests play the authored board.
#pragma once

#include <string>
#include <vector>

#include "container/tests/harness.h"

namespace brambleton::testing {

// Loads games/brambleton/assets/<file> into the harness's library and places
// its board as `clip` on `view`, after the labels given (the first is the
// back room, the second the return close-up).
void placeBoard(larkmoor::testing::Harness& h, const std::string& file, const std::string& clip,
                const std::vector<std::string>& labels);

// The value stored under `key` in the save store, or -1.
int stored(larkmoor::gamecontainer& game, const std::string& key);

}  // namespace brambleton::testing
