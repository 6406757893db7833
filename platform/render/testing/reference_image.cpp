/*
 * Compares a rendered image with a stored PNG and turns the outcome into a gtest result.
 * matchesReference() drives it all: it either rewrites the reference, or loads it, has
 * compareImages() count the outliers and, past the tolerance, saves the actual image beside one
 * from diffImage(). Both comparing functions judge pixels by channelDistance(), so the red pixels
 * of the diff are the ones counted when the sizes agree.
 */
#include "render/testing/reference_image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

namespace lark::testing {

namespace fs = std::filesystem;

namespace {

// The largest single channel difference, not a sum: (10, 20, 30, 255) against (12, 20, 25, 255)
// gives 5.
int channelDistance(Rgba a, Rgba b) {
    auto d = [](int x, int y) { return std::abs(x - y); };
    return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b), d(a.a, b.a)});
}

// Only the exact value "1" switches updating on; "true" or an empty value leaves the comparison in
// force.
bool updating() {
    const char* v = std::getenv("LARKMOOR_UPDATE_REFERENCES");
    return v && std::string(v) == "1";
}

}  // namespace

ImageDifference compareImages(const Image& actual, const Image& expected, int channelTolerance) {
    ImageDifference out;
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        // The counts stay 0 here, so they mean nothing without sameSize; within() checks both.
        out.sameSize = false;
        return out;
    }
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            int d = channelDistance(actual.pixel(x, y), expected.pixel(x, y));
            out.largest = std::max(out.largest, d);
            // A difference equal to the tolerance still passes: with 8, a pixel off by 8 is
            // accepted and one off by 9 is an outlier.
            if (d > channelTolerance) ++out.outliers;
        }
    return out;
}

Image diffImage(const Image& actual, const Image& expected, int channelTolerance) {
    // Taking the larger of each dimension lets the diff show size mismatches too: pixels that only
    // one image has, or neither, come out red.
    int w = std::max(actual.width(), expected.width());
    int h = std::max(actual.height(), expected.height());
    Image diff(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba a = actual.pixel(x, y), e = expected.pixel(x, y);
            bool inside = x < actual.width() && y < actual.height() && x < expected.width() &&
                          y < expected.height();
            if (!inside || channelDistance(a, e) > channelTolerance) {
                diff.setPixel(x, y, {255, 0, 0, 255});
            } else {
                // Brightness is squeezed into 160..255 so that red stands out: black becomes 160,
                // a mid grey of 128 becomes 207 and white stays 255.
                auto grey = static_cast<std::uint8_t>(160 + (e.r + e.g + e.b) / 3 * 95 / 255);
                diff.setPixel(x, y, {grey, grey, grey, 255});
            }
        }
    return diff;
}

std::string referencePath(const std::string& module, const std::string& name) {
    const char* env = std::getenv("LARKMOOR_SOURCE_DIR");
    // An empty variable counts as unset.
    fs::path root = env && *env ? fs::path(env) : fs::path(LARK_SOURCE_DIR);
    return (root / "platform" / module / "tests" / "references" / name).string();
}

::testing::AssertionResult matchesReference(const Image& actual, const std::string& referenceFile,
                                            ImageTolerance tolerance) {
    if (updating()) {
        std::error_code ec;
        // The error code keeps this call from throwing on a file system error; if the directory
        // could not be made, writePng() throws and names the file.
        fs::create_directories(fs::path(referenceFile).parent_path(), ec);
        actual.writePng(referenceFile);
        std::cout << "reference written: " << referenceFile << "\n";
        return ::testing::AssertionSuccess();
    }
    if (!fs::exists(referenceFile))
        return ::testing::AssertionFailure()
               << "no reference image " << referenceFile
               << " (run with LARKMOOR_UPDATE_REFERENCES=1 to make it, then look at it)";
    // Image has no default constructor, so the optional lets it be built inside the try and still
    // be used after it.
    std::optional<Image> loaded;
    try {
        loaded.emplace(Image::readPng(referenceFile));
    } catch (const std::exception& e) {
        // An unreadable reference becomes an ordinary test failure carrying readPng()'s message,
        // which names the file.
        return ::testing::AssertionFailure() << e.what();
    }
    const Image& expected = *loaded;
    ImageDifference d = compareImages(actual, expected, tolerance.channel);
    if (d.within(tolerance)) return ::testing::AssertionSuccess();

    fs::path dir = fs::current_path() / "reference-failures";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // For a reference called menu.png the two files are menu.actual.png and menu.diff.png.
    std::string stem = fs::path(referenceFile).stem().string();
    fs::path actualFile = dir / (stem + ".actual.png");
    fs::path diffFile = dir / (stem + ".diff.png");
    actual.writePng(actualFile.string());
    diffImage(actual, expected, tolerance.channel).writePng(diffFile.string());

    std::ostringstream why;
    // With different sizes no pixels were compared, so the message gives the sizes instead of the
    // counts.
    if (!d.sameSize)
        why << "size " << actual.width() << "x" << actual.height()
            << " differs from the reference's " << expected.width() << "x" << expected.height();
    else
        why << d.outliers << " pixels differ by more than " << tolerance.channel << " (at most "
            << tolerance.outlierPixels << " allowed; largest difference " << d.largest << ")";
    return ::testing::AssertionFailure()
           << referenceFile << ": " << why.str() << "; actual: " << actualFile.string()
           << ", diff: " << diffFile.string()
           << " (LARKMOOR_UPDATE_REFERENCES=1 refreshes the reference)";
}

}  // namespace lark::testing
