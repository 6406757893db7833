/*
 * Checks the image comparison that the picture tests rest on. The first part compares two filled
 * images in memory and varies how many pixels differ, by how much, and the size. The second part
 * runs matchesReference on real PNG files in a temporary directory: a mismatch must leave images
 * that show it, and an environment switch must turn checking into writing. These tests change the
 * working directory and the environment of the process, so the fixture sets both up before a test
 * and cleans up after it.
 */
#include "render/testing/reference_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lark::testing {
namespace {

namespace fs = std::filesystem;

Image filled(int w, int h, Rgba c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, c);
    return image;
}

struct CompareCase {
    const char* name;
    // The changed pixels are laid along one row from x = 0, so this may not exceed the width of
    // 20.
    int changed;  // pixels of the actual image that differ
    // Added to a base of 100 and cast to eight bits, so it must stay at or below 155 or it would
    // wrap.
    int by;       // by how much in the red channel
    bool sameSize;
    bool matches;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const CompareCase& c, std::ostream* out) {
    *out << c.name;
}

class Compare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Compare, WithinChannelToleranceAndOutlierCount) {
    const CompareCase& c = GetParam();
    Image expected = filled(20, 10, {100, 100, 100, 255});
    Image actual = filled(c.sameSize ? 20 : 21, 10, {100, 100, 100, 255});
    for (int i = 0; i < c.changed; ++i)
        actual.setPixel(i, 3, {static_cast<std::uint8_t>(100 + c.by), 100, 100, 255});
    // The 8 is the largest channel difference that does not make a pixel an outlier; the tolerance
    // below then allows 3 outliers. Twenty pixels off by 8 pass, three off by 100 pass, and four
    // off by 9 fail.
    ImageDifference d = compareImages(actual, expected, 8);
    EXPECT_EQ(d.within(ImageTolerance{8, 3}), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, Compare,
                         ::testing::Values(CompareCase{"identical", 0, 0, true, true},
                                           CompareCase{"allWithinTolerance", 20, 8, true, true},
                                           CompareCase{"fewOutliers", 3, 100, true, true},
                                           CompareCase{"tooManyOutliers", 4, 9, true, false},
                                           CompareCase{"otherSize", 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MatchesReference : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so that two tests of this fixture do not share
        // files.
        dir = fs::temp_directory_path() /
              ("lark_reference_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
        previous = fs::current_path();
        // Failure images go to reference-failures under the working directory, so moving here
        // keeps them within the temporary directory.
        fs::current_path(dir);
        // A switch set by the caller would make a mismatch overwrite the reference instead of
        // failing.
        unsetenv("LARKMOOR_UPDATE_REFERENCES");
    }
    void TearDown() override {
        unsetenv("LARKMOOR_UPDATE_REFERENCES");
        // Leave the directory before it is deleted, or the process would be left in one that no
        // longer exists.
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    fs::path dir, previous;
};

TEST_F(MatchesReference, AMismatchWritesTheActualAndADiffImage) {
    std::string ref = (dir / "refs/box.png").string();
    fs::create_directories(dir / "refs");
    filled(8, 8, {0, 0, 0, 255}).writePng(ref);
    Image actual = filled(8, 8, {0, 0, 0, 255});
    EXPECT_TRUE(matchesReference(actual, ref));
    actual.setPixel(2, 2, {255, 255, 255, 255});
    auto result = matchesReference(actual, ref);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("1 pixels differ"), std::string::npos)
        << result.message();
    // The diff marks the one changed pixel in pure red; an unchanged pixel must have another
    // colour.
    Image diff = Image::readPng((dir / "reference-failures/box.diff.png").string());
    EXPECT_EQ(diff.pixel(2, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_NE(diff.pixel(3, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Image::readPng((dir / "reference-failures/box.actual.png").string()).pixel(2, 2),
              (Rgba{255, 255, 255, 255}));
    // A reference in the wrong image format is reported, not thrown.
    std::ofstream(ref) << "not a png";
    // The temporary stream is closed at the end of its statement, so the bad content is on disk by
    // now.
    result = matchesReference(actual, ref);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(ref), std::string::npos);
}

TEST_F(MatchesReference, TheUpdateSwitchWritesAMissingOrChangedReference) {
    std::string ref = (dir / "refs/new.png").string();
    Image actual = filled(4, 4, {9, 99, 199, 255});
    auto missing = matchesReference(actual, ref);
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("LARKMOOR_UPDATE_REFERENCES=1"),
              std::string::npos);
    setenv("LARKMOOR_UPDATE_REFERENCES", "1", 1);
    // Nothing has created refs in this test, so the update has to make the directory as well as
    // the file.
    EXPECT_TRUE(matchesReference(actual, ref));
    unsetenv("LARKMOOR_UPDATE_REFERENCES");
    // With the switch off again, a match proves that the file was really written.
    EXPECT_TRUE(matchesReference(actual, ref));
    EXPECT_FALSE(matchesReference(filled(4, 4, {0, 0, 0, 255}), ref));
}

}  // namespace
}  // namespace lark::testing
