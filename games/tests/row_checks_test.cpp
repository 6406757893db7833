// The row checks on every game package.
#include <gtest/gtest.h>

#include <set>
#include <string>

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

// An item that opens an inner view is retired once it has served, and no other is.
TEST_P(RowChecks, TheRetiredItemsAreThoseThatOpenInnerViews) {
    const GameTables t = GetParam().tables();
    std::set<std::string> retired, inner;
    for (const auto& e : t.retired)
        for (int item : e.items)
            retired.insert("i" + std::to_string(item));
    for (const auto& [item, view] : t.innerViewItems)
        inner.insert(item);
    EXPECT_FALSE(inner.empty());
    EXPECT_EQ(retired, inner);
}

INSTANTIATE_TEST_SUITE_P(Packages, RowChecks, ::testing::ValuesIn(packagesUnderTest()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace larkmoor::testing
