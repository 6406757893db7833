// Reference-image checks for tests: an image is compared with a committed PNG
// within a per-channel tolerance and a number of outlier pixels. On a mismatch
// the actual image and a diff image are written for inspection; with
// LARKMOOR_UPDATE_REFERENCES=1 the reference is rewritten instead.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "render/image.h"

namespace lark::testing {

struct ImageTolerance {
    int channel = 8;        // largest accepted difference of any channel, 0..255
    int outlierPixels = 0;  // pixels allowed beyond `channel`
};

struct ImageDifference {
    bool sameSize = true;
    int outliers = 0;  // pixels with a channel off by more than the tolerance
    int largest = 0;   // largest channel difference seen
    bool within(const ImageTolerance& t) const { return sameSize && outliers <= t.outlierPixels; }
};

ImageDifference compareImages(const Image& actual, const Image& expected, int channelTolerance);

// A grey copy of `expected` with every outlier pixel in red.
Image diffImage(const Image& actual, const Image& expected, int channelTolerance);

// Where the committed references of a module live: platform/<module>/tests/references/<name>.
// The source tree is $LARKMOOR_SOURCE_DIR, else the one this program was built from.
std::string referencePath(const std::string& module, const std::string& name);

// Passes when `actual` matches the PNG at `referenceFile`. On failure writes
// <name>.actual.png and <name>.diff.png under reference-failures/ in the
// working directory and says where.
::testing::AssertionResult matchesReference(const Image& actual, const std::string& referenceFile,
                                            ImageTolerance tolerance = {});

}  // namespace lark::testing
