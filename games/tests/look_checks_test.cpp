// The look checks on every game package: what a player sees, scene by scene,
// in every language.
#include <gtest/gtest.h>

#include "container/tests/look_checks.h"
#include "games/tests/packages.h"

namespace larkmoor::testing {
namespace {

struct Case {
    PackageUnderTest package;
    LookCheck check;
    const char* name;
};

// GoogleTest describes a case through this operator, as its package and check.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.package.name << " " << c.name;
}

// Pairs every package with each of the three checks: the four rows of packagesUnderTest() give
// twelve cases, each reported on its own.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const auto& p : packagesUnderTest())
        for (auto [check, name] : {std::pair{LookCheck::Texts, "TextsFitTheirFields"},
                                   std::pair{LookCheck::Items, "ItemsLieInTheirHotspots"},
                                   std::pair{LookCheck::Controls, "ControlsStayClear"}})
            out.push_back({p, check, name});
    return out;
}

class LookChecks : public ::testing::TestWithParam<Case> {};

// Each fault is a non-fatal failure, so one run lists them all, and an empty list passes.
TEST_P(LookChecks, FindNoFault) {
    for (const std::string& fault : lookFaults(GetParam().package, GetParam().check))
        ADD_FAILURE() << fault;
}

// Makes names such as G1_TextsFitTheirFields, which must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Packages, LookChecks, ::testing::ValuesIn(cases()), [](const auto& info) {
    return info.param.package.name + "_" + info.param.name;
});

}  // namespace
}  // namespace larkmoor::testing
