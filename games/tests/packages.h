// Every game package under the kit's checks, one row each: its name, its rows
// and its asset folders. A game that lands adds its row here.
#pragma once

#include <vector>

#include "container/tests/row_checks.h"

namespace larkmoor::testing {

const std::vector<PackageUnderTest>& packagesUnderTest();

}  // namespace larkmoor::testing
