// The glow filter on pixels: a blurred, strengthened copy of an image's alpha
// in the glow colour, laid behind the image.
#pragma once

#include "core/graphics.h"
#include "render/image.h"

namespace lark {

// How far a glow reaches beyond the drawn pixels, in device pixels.
int glowReachX(const GlowFilter& glow, double deviceScaleX);
int glowReachY(const GlowFilter& glow, double deviceScaleY);

// `image` with `glow` behind it. The blur is given in stage pixels and scaled
// to device pixels by the stage's scale, so the halo stretches with the stage.
Image applyGlow(const Image& image, const GlowFilter& glow, double deviceScaleX,
                double deviceScaleY);

}  // namespace lark
