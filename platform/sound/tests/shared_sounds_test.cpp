// The five sounds every game shares, as committed: they decode, stay short and
// small, and the music loop has no click where it wraps around.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "sound/sound.h"

namespace lark {
namespace {

std::filesystem::path soundsDir() {
    const char* root = std::getenv("LARKMOOR_SOURCE_DIR");
    return std::filesystem::path(root ? root : LARK_SOURCE_DIR) / "container/assets/sounds";
}

std::vector<std::uint8_t> readBytes(const std::string& file) {
    std::ifstream in(soundsDir() / file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + (soundsDir() / file).string());
    return {std::istreambuf_iterator<char>(in), {}};
}

SoundClip load(const std::string& file) {
    return decodeSound(readBytes(file));
}

struct Shared {
    const char* file;
    double minSeconds, maxSeconds;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const Shared& c, std::ostream* out) {
    *out << c.file;
}

class SharedSound : public ::testing::TestWithParam<Shared> {};

TEST_P(SharedSound, DecodesShortAndSmall) {
    const Shared& s = GetParam();
    SoundClip clip = load(s.file);
    EXPECT_GT(clip.seconds(), s.minSeconds);
    EXPECT_LT(clip.seconds(), s.maxSeconds);
    EXPECT_LE(std::filesystem::file_size(soundsDir() / s.file), 64u * 1024);
    int peak = 0;
    for (auto v : clip.samples)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << "nearly silent";
    EXPECT_LT(peak, 32000) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Files, SharedSound,
                         ::testing::Values(Shared{"click.wav", 0.01, 0.3},
                                           Shared{"itemcollect.wav", 0.1, 0.9},
                                           Shared{"arrowsnd.wav", 0.05, 0.6},
                                           Shared{"slide.wav", 0.1, 0.9},
                                           Shared{"soundBg.ogg", 2, 10}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// Across the wrap, the step and the change of slope are no bigger than the
// steepest ones inside the loop.
TEST(SharedSound, MusicLoopsWithoutAClick) {
    SoundClip clip = load("soundBg.ogg");
    ASSERT_EQ(clip.channels, 1);
    const auto& x = clip.samples;
    const std::size_t n = x.size();
    ASSERT_GT(n, 3u);
    auto at = [&](std::size_t i) { return static_cast<double>(x[i % n]); };
    auto step = [&](std::size_t i) { return std::abs(at(i + 1) - at(i)); };
    auto bend = [&](std::size_t i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
    double steepest = 0, sharpest = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        steepest = std::max(steepest, step(i));
        sharpest = std::max(sharpest, bend(i));
    }
    EXPECT_LE(step(n - 1), steepest);
    EXPECT_LE(std::max(bend(n - 1), bend(n)), sharpest);
}

// A damaged music file is refused, never played shorter or with a gap.
TEST(SharedSound, DamagedMusicIsRefused) {
    const auto whole = readBytes("soundBg.ogg");
    const std::string_view text(reinterpret_cast<const char*>(whole.data()), whole.size());
    const std::size_t lastPage = text.rfind("OggS");
    ASSERT_GT(lastPage, 0u);
    struct Case {
        const char* name;
        std::size_t keep;
        const char* reason;
    };
    for (const Case& c : {Case{"in the headers", 100, "cut short"},
                          Case{"in the audio", whole.size() / 2, "cut short"},
                          Case{"at a page boundary", lastPage, "last page does not end"}}) {
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + c.keep);
        try {
            decodeSound(cut);
            ADD_FAILURE() << "decoded a file cut " << c.name;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    auto flipped = whole;
    flipped[whole.size() / 2] ^= 0x5a;  // the page's checksum no longer matches
    EXPECT_THROW(decodeSound(flipped), std::runtime_error);
}

// The Ogg page checksum: CRC-32, polynomial 0x04c11db7, not reflected.
std::uint32_t oggChecksum(const std::uint8_t* page, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= std::uint32_t(page[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// A valid file whose last page claims a length of 2^33 samples: refused with
// its reason, before anything is set aside for that length.
TEST(SharedSound, ALengthTheHeaderClaimsIsNotTrusted) {
    auto bytes = readBytes("soundBg.ogg");
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t last = text.rfind("OggS");
    std::uint64_t granule = std::uint64_t(1) << 33;
    for (int i = 0; i < 8; ++i)
        bytes[last + 6 + i] = static_cast<std::uint8_t>(granule >> (8 * i));
    std::fill_n(bytes.begin() + last + 22, 4, 0);
    std::uint32_t crc = oggChecksum(&bytes[last], bytes.size() - last);
    for (int i = 0; i < 4; ++i)
        bytes[last + 22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    try {
        decodeSound(bytes);
        ADD_FAILURE() << "decoded a sound that claims hours";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("seconds a sound may last"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace lark
