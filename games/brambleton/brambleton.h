// Brambleton, the third game: the tables its container runs on.
#pragma once

#include "container/game_tables.h"

namespace brambleton {

// The whole game as rows: settings, labels, keys, items, rooms, close-ups,
// clips, drop rules, inner views and the two puzzle views.
larkmoor::GameTables tables();

// The parts of the tables, each filled by the file of its topic.
void addItems(larkmoor::GameTables& t);
// Rooms, close-ups, clips, drop rules and inner views.
void addScenes(larkmoor::GameTables& t);
// The rotation puzzle of "zoom61".
void addRotationPuzzle(larkmoor::GameTables& t);
// The sliding-block puzzle of "zoom62".
void addSlidingPuzzle(larkmoor::GameTables& t);

}  // namespace brambleton
