// The row checks every game package passes: its rows agree with themselves
// and with its authored library. A name a row uses that the library lacks, or
// a field a row's kind ignores, fails silently in play (nothing gets armed, a
// clip never ends), so it is caught here, package by package.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "container/game_tables.h"

namespace larkmoor::testing {

// One game package under the kit's checks.
struct PackageUnderTest {
    std::string name;                           // "G1"
    std::function<GameTables()> tables;         // the package's rows
    std::vector<std::filesystem::path> assets;  // its asset folders, the shared ones first
};

inline std::ostream& operator<<(std::ostream& out, const PackageUnderTest& p) {
    return out << p.name;
}

// The package's authored library, loaded once per run; a load error fails the
// calling test and gives null.
const lark::AssetPackage* libraryOf(const PackageUnderTest& package);

// Every fault of the rows on their own: twice-given rows, fields a row's kind
// ignores, names missing from the label and key lists, rows that disagree.
std::vector<std::string> tableFaults(const GameTables& t);
// Every fault of the rows against the library: scenes, children, labels and
// frame counts the patterns rely on.
std::vector<std::string> libraryFaults(const GameTables& t, const lark::AssetPackage& library);

}  // namespace larkmoor::testing
