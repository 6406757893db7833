// Tallowick, the first game: the tables its container runs on.
#pragma once

#include "container/game_tables.h"

namespace tallowick {

// The whole game as rows: settings, labels, keys, items, rooms, close-ups,
// clips, drop rules, inner views and the three puzzle views.
larkmoor::GameTables tables();

// The parts of the tables, each filled by the file of its topic.
void addItems(larkmoor::GameTables& t);
// The knight-move puzzle of "zoom61".
void addKnightPuzzle(larkmoor::GameTables& t);
// The weighted-sum puzzle of "zoom62".
void addWeightedSumPuzzle(larkmoor::GameTables& t);
// The ring tile-swap puzzle of "zoom63".
void addRingPuzzle(larkmoor::GameTables& t);
void addScenes(larkmoor::GameTables& t);
void addInnerViews(larkmoor::GameTables& t);
}  // namespace tallowick
