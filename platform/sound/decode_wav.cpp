// RIFF WAVE with integer PCM: 8-bit (unsigned) or 16-bit (signed little-endian),
// mono or stereo, at any rate. Chunks other than "fmt " and "data" are skipped.
#include <optional>
#include <stdexcept>
#include <string>

#include "sound/decoders.h"

namespace lark::detail {

namespace {

constexpr std::uint16_t kFormatPcm = 1;

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("WAV: " + why);
}

// Builds the value byte by byte, so neither the host's byte order nor the pointer's alignment
// matters: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t u32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Format {
    int channels;
    int sampleRate;
    int bits;
};

// Picks the fields out by offset and ignores whatever follows the first 16 bytes. A Format that
// gets through has frames of 1, 2 or 4 bytes, so decodeWav() can divide by the frame size without
// a zero check.
Format readFormat(std::span<const std::uint8_t> body) {
    if (body.size() < 16)
        fail("\"fmt \" chunk is too short (" + std::to_string(body.size()) + " bytes, needs 16)");
    std::uint16_t tag = u16(&body[0]);
    Format f{u16(&body[2]), static_cast<int>(u32(&body[4])), u16(&body[14])};
    std::uint16_t blockAlign = u16(&body[12]);
    if (tag != kFormatPcm)
        fail("format " + std::to_string(tag) + " is not supported (only integer PCM, format 1)");
    if (f.channels != 1 && f.channels != 2)
        fail(std::to_string(f.channels) + " channels are not supported (mono or stereo only)");
    if (f.bits != 8 && f.bits != 16)
        fail(std::to_string(f.bits) + "-bit samples are not supported (8 or 16 only)");
    // A stored rate above 2147483647 turns negative in the cast to int and is refused here along
    // with zero.
    if (f.sampleRate <= 0) fail("sample rate " + std::to_string(f.sampleRate) + " is invalid");
    // For 16-bit stereo this expects 2 * 16 / 8 = 4 bytes.
    if (blockAlign != f.channels * f.bits / 8)
        fail("block size " + std::to_string(blockAlign) + " does not match " +
             std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits");
    return f;
}

}  // namespace

// Walks the chunks from byte 12, just past the RIFF header, and returns at the first "data" chunk;
// whatever follows that chunk is not looked at.
SoundClip decodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12) fail("file is too short for a RIFF header");
    if (std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        fail("RIFF file is not of type WAVE");

    std::optional<Format> format;
    std::size_t pos = 12;
    // The RIFF size field is often wrong in the wild; the chunks are bounded by
    // the bytes actually present instead.
    while (pos + 8 <= bytes.size()) {
        std::string id(bytes.begin() + pos, bytes.begin() + pos + 4);
        std::size_t size = u32(&bytes[pos + 4]);
        // Cannot wrap below zero, since the loop condition guarantees the 8 bytes of the chunk
        // header.
        std::size_t left = bytes.size() - pos - 8;
        if (size > left)
            fail("\"" + id + "\" chunk runs past the end of the file (" + std::to_string(size) +
                 " bytes, " + std::to_string(left) + " left)");
        auto body = bytes.subspan(pos + 8, size);
        if (id == "fmt ") {
            format = readFormat(body);
        } else if (id == "data") {
            if (!format) fail("\"data\" chunk comes before the \"fmt \" chunk");
            std::size_t frameBytes = format->channels * format->bits / 8;
            // Whole frames also mean an even size for 16-bit data, so the loop that reads two
            // bytes at a time stays inside the body.
            if (size % frameBytes != 0)
                fail("\"data\" chunk of " + std::to_string(size) +
                     " bytes is not a whole number of " + std::to_string(frameBytes) +
                     "-byte frames");
            SoundClip clip;
            clip.sampleRate = format->sampleRate;
            clip.channels = format->channels;
            if (format->bits == 8) {
                clip.samples.reserve(size);
                // Unsigned 8-bit samples are centred on 128: 0 becomes -32768, 128 becomes 0 and
                // 255 becomes 32512.
                for (std::uint8_t b : body)
                    clip.samples.push_back(static_cast<std::int16_t>((b - 128) * 256));
            } else {
                clip.samples.reserve(size / 2);
                for (std::size_t i = 0; i < size; i += 2)
                    clip.samples.push_back(static_cast<std::int16_t>(u16(&body[i])));
            }
            return clip;
        }
        // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14. If an odd last chunk lacks its
        // pad byte, the position lands one past the end and the loop simply stops.
        pos += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    fail(format ? "no \"data\" chunk" : "no \"fmt \" chunk");
}

}  // namespace lark::detail
