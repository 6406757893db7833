// The look checks catch each fault they name: the fixture game's library,
// each copy broken in one way, played by the fixture's rows.
#include "container/tests/look_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "container/fixture/fixture_tables.h"
#include "core/tests/temp_dir.h"

namespace larkmoor::testing {
namespace {

namespace fs = std::filesystem;

// The build must define this macro as the source tree's path. Assets are read from there, and only
// copies are edited.
const fs::path kRoot = LARKMOOR_SOURCE_DIR;

// One deliberate break. `from` must match the file's text byte for byte and only its first
// occurrence is replaced, so it carries enough context, such as the object's name, to hit the
// right object.
struct BrokenLook {
    const char* name;
    const char* file;  // below the copied folders: "shared/..." or "fixture/..."
    const char* from;  // the text replaced
    const char* to;
    LookCheck check;
    const char* fault;  // a part of the fault it must raise
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const BrokenLook& c, std::ostream* out) {
    *out << c.name;
}

// Each edit breaks a rule by a clear margin: the text box shrinks from height 30 to 20, too low
// for its line, and reset_btn rises from y 210 to 150, onto hint_btn. With mouseEnabled true the
// item's picture takes the press meant for zoom1.
const BrokenLook kBroken[] = {
    {"ItemAboveItsHotspot", "fixture/scene.json",
     R"("name": "obj1", "x": 255, "y": 425, "frames": 6)",
     R"("name": "obj1", "x": 240, "y": 360, "frames": 6)", LookCheck::Items,
     "GFIX main1 english: obj1 lies outside its hotspot zoom1"},
    {"ItemThatTakesThePress", "fixture/scene.json",
     R"("name": "obj1", "x": 255, "y": 425, "frames": 6, "scale": 0.5, "mouseEnabled": false)",
     R"("name": "obj1", "x": 255, "y": 425, "frames": 6, "scale": 0.5, "mouseEnabled": true)",
     LookCheck::Items, "obj1: a press at its centre reaches gameMc/obj1, not gameMc/zoom1"},
    {"LineBelowItsBox", "fixture/scene.json", R"("Painting", "box": [0, 55.0, 180, 30])",
     R"("Painting", "box": [0, 55.0, 180, 20])", LookCheck::Texts,
     "GFIX main1 english: gameMc/zoom2 \"Painting\" does not fit its box 180x20"},
    {"BackArrowOnTheFrame", "fixture/scene.json", R"("name": "downbtn", "x": 525, "y": 670)",
     R"("name": "downbtn", "x": 525, "y": 700)", LookCheck::Controls,
     "english: gameMc/downbtn crosses the view frame"},
    {"ButtonsOnEachOther", "fixture/scene.json", R"("name": "reset_btn", "x": 60, "y": 210)",
     R"("name": "reset_btn", "x": 60, "y": 150)", LookCheck::Controls,
     "gameMc/hint_btn and gameMc/reset_btn overlap"},
    {"CloseButtonOnItsMessage", "shared/controls.json", R"("name": "Cbtn", "x": 372, "y": 8)",
     R"("name": "Cbtn", "x": 180, "y": 40)", LookCheck::Controls,
     "gameMc/Fbmc/Cbtn covers the text"},
};

class LookChecksCatch : public ::testing::TestWithParam<BrokenLook> {};

TEST_P(LookChecksCatch, TheFaultTheyName) {
    const BrokenLook& c = GetParam();
    lark::testing::TempDir copy;
    // The folder names "shared" and "fixture" are the prefixes used in `file`, so a row's path
    // resolves inside the copy.
    fs::copy(kRoot / "container/assets", copy / "shared", fs::copy_options::recursive);
    fs::copy(kRoot / "container/fixture/assets", copy / "fixture", fs::copy_options::recursive);
    const fs::path file = copy / c.file;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string json = text.str();
    const auto at = json.find(c.from);
    // Stops here if an asset was reworded: replacing at npos would throw, and an unbroken copy
    // would prove nothing.
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.from;
    json.replace(at, std::string(c.from).size(), c.to);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // lookFaults reads the file.
    std::ofstream(file) << json;

    const PackageUnderTest broken{
        "GFIX", fixture::fixtureTables, {copy / "shared", copy / "fixture"}};
    const auto faults = lookFaults(broken, c.check);
    // One fault holding the expected part is enough, since a single break may raise others as
    // well.
    const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
        return f.find(c.fault) != std::string::npos;
    });
    EXPECT_TRUE(found) << "no fault \"" << c.fault << "\" among " << faults.size();
    // Up to three of the faults raised instead are printed, and only when the expected one is
    // missing.
    for (std::size_t i = 0; i < std::min<std::size_t>(faults.size(), 3); ++i)
        if (!found) ADD_FAILURE() << faults[i];
}

INSTANTIATE_TEST_SUITE_P(BrokenLooks, LookChecksCatch, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace larkmoor::testing
