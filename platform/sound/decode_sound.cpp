/*
 * Chooses a decoder by the first four bytes of the data; data shorter than the tag or starting
 * with neither one is refused with an exception.
 */
#include <cstring>
#include <stdexcept>

#include "sound/decoders.h"

namespace lark {

namespace {
bool startsWith(const std::vector<std::uint8_t>& bytes, const char* magic) {
    std::size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}
}  // namespace

SoundClip decodeSound(const std::vector<std::uint8_t>& bytes) {
    if (startsWith(bytes, "RIFF")) return detail::decodeWav(bytes);
    if (startsWith(bytes, "OggS")) return detail::decodeVorbis(bytes);
    throw std::runtime_error("not a WAV or Ogg Vorbis file");
}

}  // namespace lark
