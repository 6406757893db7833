/*
 * Blurs an image's alpha with repeated box passes, scales it by the strength into an 8-bit mask,
 * paints the glow colour through that mask and then the image on top. The result keeps the input's
 * size, so a caller has to leave a margin of glowReachX() and glowReachY() around the drawing or
 * the halo is cut off. The reach functions and the blur share radius() and passes(), which keeps
 * margin and halo in step.
 */
#include "render/glow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lark {

namespace {

int passes(const GlowFilter& glow) {
    return std::clamp(glow.quality, 1, 3);
}

// Blur is accepted up to 255 stage pixels, as far as the filter is defined.
int radius(double blur, double scale) {
    // A NaN or infinite blur counts as none, and a mirrored (negative) scale counts by its size.
    // Blur 6 at scale 2 gives radius 6, a window of 13 pixels.
    double stagePixels = std::isfinite(blur) ? std::clamp(blur, 0.0, 255.0) : 0.0;
    double deviceScale = std::isfinite(scale) ? std::min(std::abs(scale), 64.0) : 1.0;
    return static_cast<int>(std::lround(stagePixels * deviceScale / 2));
}

// One box pass along rows (step 1) or columns (step = width) of `v`.
void boxPass(std::vector<float>& v, int lines, int length, int lineStep, int step, int r,
             std::vector<float>& sums) {
    if (r <= 0) return;
    // The divisor stays the full window at the ends too, so what lies outside counts as
    // transparent: with r = 1, 0 0 255 0 0 becomes 0 85 85 85 0.
    float norm = 1.0f / static_cast<float>(2 * r + 1);
    sums.resize(length + 1);
    for (int line = 0; line < lines; ++line) {
        float* base = v.data() + static_cast<std::ptrdiff_t>(line) * lineStep;
        sums[0] = 0;
        // Running sums are taken before the line is overwritten, so the pass can work in place and
        // its cost does not grow with r.
        for (int i = 0; i < length; ++i)
            sums[i + 1] = sums[i] + base[static_cast<std::ptrdiff_t>(i) * step];
        for (int i = 0; i < length; ++i) {
            int lo = std::max(0, i - r), hi = std::min(length, i + r + 1);
            base[static_cast<std::ptrdiff_t>(i) * step] = (sums[hi] - sums[lo]) * norm;
        }
    }
}

}  // namespace

// Each pass spreads the alpha by one radius: radius 6 and two passes reach 6 * 2 + 1 = 13 pixels.
int glowReachX(const GlowFilter& glow, double deviceScaleX) {
    return radius(glow.blurX, deviceScaleX) * passes(glow) + 1;
}

int glowReachY(const GlowFilter& glow, double deviceScaleY) {
    return radius(glow.blurY, deviceScaleY) * passes(glow) + 1;
}

Image applyGlow(const Image& image, const GlowFilter& glow, double deviceScaleX,
                double deviceScaleY) {
    int w = image.width(), h = image.height();
    cairo_surface_flush(image.surface());
    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        auto row = reinterpret_cast<const std::uint32_t*>(image.data() + y * image.stride());
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y) * w + x] = static_cast<float>(row[x] >> 24);
    }
    int rx = radius(glow.blurX, deviceScaleX), ry = radius(glow.blurY, deviceScaleY);
    std::vector<float> sums;
    for (int i = 0; i < passes(glow); ++i) {
        boxPass(alpha, h, w, w, 1, rx, sums);
        boxPass(alpha, w, h, 1, w, ry, sums);
    }

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    unsigned char* maskData = cairo_image_surface_get_data(mask);
    int maskStride = cairo_image_surface_get_stride(mask);
    float strength = static_cast<float>(std::max(0.0, glow.strength));
    // The cap at 255 keeps the cast in range when strength exceeds 1; the added 0.5 rounds.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            maskData[y * maskStride + x] = static_cast<unsigned char>(
                std::min(255.0f, alpha[static_cast<std::size_t>(y) * w + x] * strength + 0.5f));
    cairo_surface_mark_dirty(mask);

    Image out(w, h);
    cairo_t* cr = cairo_create(out.surface());
    const Color& c = glow.color;
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                          std::clamp(glow.alpha * c.alpha, 0.0, 1.0));
    // The glow goes down first, so the image covers it.
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(mask);
    return out;
}

}  // namespace lark
