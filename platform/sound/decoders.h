// The format decoders behind decodeSound; each throws std::runtime_error with
// the reason a file is refused.
#pragma once

#include <cstdint>
#include <span>

#include "sound/sound.h"

namespace lark::detail {

SoundClip decodeWav(std::span<const std::uint8_t> bytes);
SoundClip decodeVorbis(std::span<const std::uint8_t> bytes);

}  // namespace lark::detail
