// Assets compiled into a program by larkmoor_embed_assets(): the bundle holds
// every file byte for byte and loads like the folder it came from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "assets/embedded.h"
#include "assets/loader.h"
#include "core/movie_clip.h"

namespace lark {
namespace {

// Paths are taken from LARKMOOR_SOURCE_DIR, or from the working directory when it is unset. A file
// that cannot be opened comes back as no bytes, with no error.
std::vector<std::uint8_t> readSource(const std::string& relative) {
    const char* root = std::getenv("LARKMOOR_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Embedded, TheBundleHoldsEveryFileByteForByte) {
    std::vector<AssetBundle> bundles = embeddedAssets();
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].name, "platform/assets/tests/embedded");
    ASSERT_EQ(bundles[0].files.size(), 2u);
    for (const AssetFile& f : bundles[0].files) {
        // The bundle's name is also its folder's path below the source root, so name, slash and
        // file path lead back to the original.
        auto onDisk = readSource(bundles[0].name + "/" + f.path);
        // A wrong path would also read as empty, so it is caught here before the bytes are
        // compared.
        ASSERT_FALSE(onDisk.empty()) << f.path;
        EXPECT_EQ(f.bytes, onDisk) << f.path;
    }
}

TEST(Embedded, TheBundleLoadsWhole) {
    LoadResult r = loadAssets(embeddedAssets());
    ASSERT_TRUE(r.ok()) << r.errors[0].text();
    EXPECT_EQ(r.package->stage.width, 640);
    ASSERT_TRUE(r.package->sounds.find("tick"));
    auto clip = r.package->symbols.createClip("demo_mc");
    ASSERT_TRUE(clip && clip->gotoAndStop("second"));
    auto hello = clip->child<TextField>("hello");
    ASSERT_TRUE(hello);
    // Besides letters outside ASCII the text holds a quote, a question mark and a backslash, which
    // a string literal has to carry unharmed.
    EXPECT_EQ(hello->text(), "Grüße \"?\\");
}

}  // namespace
}  // namespace lark
