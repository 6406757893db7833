// The look checks on every game package: one row a package.
#include <gtest/gtest.h>

#include <filesystem>

#include "container/fixture/fixture_tables.h"
#include "container/tests/look_checks.h"
#include "games/tallowick/tallowick.h"

namespace {

using larkmoor::testing::LookCheck;
using larkmoor::testing::LookPackage;

const std::filesystem::path kRoot = LARKMOOR_SOURCE_DIR;

// Cases point into this array, so it has to outlive the tests; static storage sees to that.
const LookPackage kPackages[] = {
    {"GFIX",
     {kRoot / "container/assets", kRoot / "container/fixture/assets"},
     larkmoor::fixture::fixtureTables},
    {"G1", {kRoot / "container/assets", kRoot / "games/tallowick/assets"}, tallowick::tables},
};

struct Case {
    const LookPackage* package;
    LookCheck check;
};

// Pairs each package with each check: two packages and three checks give six cases.
std::vector<Case> cases() {
    std::vector<Case> out;
    // Taken by reference, because &p is stored; the address of a loop copy would dangle.
    for (const auto& p : kPackages)
        for (LookCheck c : {LookCheck::Texts, LookCheck::Items, LookCheck::Controls})
            out.push_back({&p, c});
    return out;
}

class PackageLook : public ::testing::TestWithParam<Case> {};

// Reports each fault as its own failure, so one run lists them all.
TEST_P(PackageLook, HasNoFault) {
    const auto faults = larkmoor::testing::lookFaults(*GetParam().package, GetParam().check);
    for (const auto& f : faults)
        ADD_FAILURE() << f;
}

// A check added to cases() needs a name here too, as gtest requires test names to be unique.
const char* checkName(LookCheck c) {
    switch (c) {
        case LookCheck::Texts:
            return "TextsFit";
        case LookCheck::Items:
            return "ItemsInHotspots";
        case LookCheck::Controls:
            return "ControlsClear";
    }
    return "";
}

// Names each case by package and check, for example G1_TextsFit.
INSTANTIATE_TEST_SUITE_P(Packages, PackageLook, ::testing::ValuesIn(cases()), [](const auto& info) {
    return info.param.package->package + "_" + checkName(info.param.check);
});

}  // namespace
