// The bench's cases, one function per subject; each adds its rows to the table.
#pragma once

#include "paired.h"

namespace lark::bench {

void renderCases(Table& table);
void assetCases(Table& table);
void storeCases(Table& table);
void programCases(Table& table);

}  // namespace lark::bench
