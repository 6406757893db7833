/*
 * Builds the one table of packages that the look and row checks run over, made on the first call
 * and shared by reference after that.
 */
#include "games/tests/packages.h"

#include "container/fixture/fixture_tables.h"
#include "games/brambleton/brambleton.h"
#include "games/fernhollow/fernhollow.h"
#include "games/tallowick/tallowick.h"

namespace larkmoor::testing {

const std::vector<PackageUnderTest>& packagesUnderTest() {
    static const std::filesystem::path root = LARKMOOR_SOURCE_DIR;
    static const std::filesystem::path shared = root / "container/assets";
    // Each row keeps its tables function uncalled; the checks call it. The folder paths are built
    // from the two statics above, so those come first.
    static const std::vector<PackageUnderTest> packages{
        {"GFIX", fixture::fixtureTables, {shared, root / "container/fixture/assets"}},
        {"G1", tallowick::tables, {shared, root / "games/tallowick/assets"}},
        {"G2", fernhollow::tables, {shared, root / "games/fernhollow/assets"}},
        {"G3", brambleton::tables, {shared, root / "games/brambleton/assets"}},
    };
    return packages;
}

}  // namespace larkmoor::testing
