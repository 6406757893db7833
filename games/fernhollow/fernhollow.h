// Fernhollow, the second game: the tables its container runs on.
#pragma once

#include "container/game_tables.h"

namespace fernhollow {

// The whole game as rows: settings, labels, keys, items, rooms, close-ups,
// clips, drop rules, inner views and the two puzzle views.
larkmoor::GameTables tables();

// The parts of the tables, each filled by the file of its topic.
void addItems(larkmoor::GameTables& t);
void addScenes(larkmoor::GameTables& t);
void addInnerViews(larkmoor::GameTables& t);
// The piece-fit puzzle of "zoom61".
void addPieceFitPuzzle(larkmoor::GameTables& t);
// The tree tile-swap puzzle of "zoom62".
void addTreePuzzle(larkmoor::GameTables& t);

// The number after the one-letter prefix of a puzzle child's name ("i12": 12),
// or 0 for any other name.
int childNumber(const std::string& name);

}  // namespace fernhollow
