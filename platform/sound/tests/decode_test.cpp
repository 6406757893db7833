// Decoding WAV and Ogg Vorbis bytes into 16-bit PCM, and refusing what is not.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sound/sound.h"
#include "sound/tests/wav_builder.h"

namespace lark {
namespace {

using testing::Wav;
using Bytes = std::vector<std::uint8_t>;

// One input that must decode, with the exact format and samples expected. Samples are interleaved,
// so stereo lists left, right, left, right.
struct Good {
    const char* name;
    Bytes bytes;
    int channels;
    int sampleRate;
    std::vector<std::int16_t> samples;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Good& c, std::ostream* out) {
    *out << c.name;
}

class DecodeWav : public ::testing::TestWithParam<Good> {};

TEST_P(DecodeWav, GivesTheSamplesAndFormat) {
    const Good& g = GetParam();
    SoundClip clip = decodeSound(g.bytes);
    EXPECT_EQ(clip.channels, g.channels);
    EXPECT_EQ(clip.sampleRate, g.sampleRate);
    // For 8-bit input the expected value is (byte - 128) * 256: 0 gives -32768, 128 gives 0 and
    // 255 gives 32512, so the loudest positive 8-bit sample stays below 32767.
    EXPECT_EQ(clip.samples, g.samples);
}

// 8-bit is unsigned around 128; 16-bit is signed little-endian.
INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeWav,
    ::testing::Values(
        Good{"mono8", Wav().bits(8).data({0, 128, 255}).bytes(), 1, 22050, {-32768, 0, 32512}},
        Good{"stereo8",
             Wav().channels(2).sampleRate(8000).bits(8).data({128, 0, 255, 128}).bytes(),
             2,
             8000,
             {0, -32768, 32512, 0}},
        Good{"mono16",
             Wav().data({0x01, 0x00, 0xff, 0xff, 0x00, 0x80}).bytes(),
             1,
             22050,
             {1, -1, -32768}},
        Good{"stereo16",
             Wav().channels(2).sampleRate(44100).data({0xff, 0x7f, 0x00, 0x80}).bytes(),
             2,
             44100,
             {32767, -32768}},
        Good{"oddChunkSkipped",
             Wav().data({0x10, 0x00}).extraChunk({'a', 'b', 'c'}).bytes(),
             1,
             22050,
             {16}},
        Good{"empty", Wav().bytes(), 1, 22050, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 500 bytes are 250 mono samples of two bytes each, and 250 frames at 1000 Hz last 0.25 s.
TEST(DecodeWav, ReportsDuration) {
    EXPECT_DOUBLE_EQ(decodeSound(Wav().sampleRate(1000).data(Bytes(2 * 250, 0)).bytes()).seconds(),
                     0.25);
}

// One input that must be refused. Only a part of the message is matched, so its wording may change
// around that part.
struct Bad {
    const char* name;
    Bytes bytes;
    const char* reason;  // a part of the message that says what is wrong
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Bad& c, std::ostream* out) {
    *out << c.name;
}

// Cuts the file to its first n bytes. The builder writes 12 bytes of RIFF header, 8 of chunk
// header and 16 of format fields, so a cut at 30 lands inside the format fields and a cut at 36
// falls right after them, before the data chunk. An n above the size would append zeros instead.
Bytes truncated(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

// Overwrites the four-byte type that follows "RIFF" and the size field, so b needs at least 12
// bytes and type at least four characters.
Bytes withType(Bytes b, const char* type) {
    std::copy(type, type + 4, b.begin() + 8);
    return b;
}

class RefuseSound : public ::testing::TestWithParam<Bad> {};

TEST_P(RefuseSound, ThrowsWithTheReason) {
    const Bad& b = GetParam();
    try {
        decodeSound(b.bytes);
        // Reached only when nothing was thrown. An exception that is not a runtime_error passes
        // the handler below, and GoogleTest reports it as a failure too.
        FAIL() << "decoded " << b.name;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(b.reason), std::string::npos) << e.what();
    }
}

// Two mono 16-bit samples, 0 and 1. The four bytes are the "4 left" that the overrun case expects
// in its message.
const Bytes kPcm = {0, 0, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Faults, RefuseSound,
    ::testing::Values(
        Bad{"empty", {}, "not a WAV or Ogg Vorbis"},
        Bad{"mp3", {'I', 'D', '3', 4, 0}, "not a WAV or Ogg Vorbis"},
        Bad{"riffOnly", {'R', 'I', 'F', 'F', 0, 0}, "too short"},
        Bad{"notWave", withType(Wav().data(kPcm).bytes(), "AVI "), "not of type WAVE"},
        Bad{"headerCut", truncated(Wav().data(kPcm).bytes(), 30), "\"fmt \" chunk runs past"},
        Bad{"noData", truncated(Wav().data(kPcm).bytes(), 36), "no \"data\" chunk"},
        Bad{"dataOverruns", Wav().data(kPcm).declaredDataSize(400).bytes(),
            "\"data\" chunk runs past the end of the file (400 bytes, 4 left)"},
        Bad{"float", Wav().format(3).bits(32).data(kPcm).bytes(), "format 3"},
        Bad{"extensible", Wav().format(0xFFFE).data(kPcm).bytes(), "format 65534"},
        Bad{"adpcm", Wav().format(2).bits(4).data(kPcm).bytes(), "format 2"},
        Bad{"24bit", Wav().bits(24).data({0, 0, 0}).bytes(), "24-bit"},
        Bad{"sixChannels", Wav().channels(6).data(Bytes(12, 0)).bytes(), "6 channels"},
        Bad{"zeroRate", Wav().sampleRate(0).data(kPcm).bytes(), "sample rate 0"},
        Bad{"blockAlign", Wav().blockAlign(4).data(kPcm).bytes(), "block size 4"},
        Bad{"partialFrame", Wav().channels(2).data({0, 0, 0}).bytes(), "whole number"},
        Bad{"dataFirst", Wav().data(kPcm).dataBeforeFmt().bytes(), "before the \"fmt \""},
        Bad{"oggGarbage", {'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9}, "Ogg Vorbis"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lark
