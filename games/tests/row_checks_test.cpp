// The row checks on every game package.
#include <gtest/gtest.h>

#include "games/tests/packages.h"

namespace larkmoor::testing {
namespace {

class RowChecks : public ::testing::TestWithParam<PackageUnderTest> {};

TEST_P(RowChecks, TheRowsAgreeWithThemselves) {
    for (const std::string& fault : tableFaults(GetParam().tables()))
        ADD_FAILURE() << GetParam().name << ": " << fault;
}

TEST_P(RowChecks, TheLibraryHoldsEveryNameAndFrameTheRowsUse) {
    const lark::AssetPackage* library = libraryOf(GetParam());
    ASSERT_TRUE(library);
    for (const std::string& fault : libraryFaults(GetParam().tables(), *library))
        ADD_FAILURE() << GetParam().name << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Packages, RowChecks, ::testing::ValuesIn(packagesUnderTest()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace larkmoor::testing
