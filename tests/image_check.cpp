// larkmoor-image-check: compares a screenshot a scenario wrote with its
// committed reference, within a tolerance. On a mismatch the actual image and
// a diff land under reference-failures/; LARKMOOR_UPDATE_REFERENCES=1 rewrites
// the reference instead.
#include <cstdio>
#include <exception>
#include <string>

#include "render/image.h"
#include "render/testing/reference_image.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fputs("usage: larkmoor-image-check ACTUAL REFERENCE [CHANNEL [OUTLIERS]]\n", stderr);
        return 2;
    }
    lark::testing::ImageTolerance tolerance;
    try {
        if (argc > 3) tolerance.channel = std::stoi(argv[3]);
        if (argc > 4) tolerance.outlierPixels = std::stoi(argv[4]);
        auto result =
            lark::testing::matchesReference(lark::Image::readPng(argv[1]), argv[2], tolerance);
        if (!result) {
            std::fprintf(stderr, "%s: %s\n", argv[1], result.message());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larkmoor-image-check: %s\n", e.what());
        return 1;
    }
    return 0;
}
