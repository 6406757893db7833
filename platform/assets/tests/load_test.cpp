// A small valid package read back: stage settings, symbols merged from two
// files, placements and content on spans built into clips, and sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assets/tests/asset_folder.h"
#include "core/movie_clip.h"

namespace lark {
namespace {

using testing::AssetFolder;

// The scene in one file, the pieces it places in another.
constexpr const char* kScene = R"({
  "stage": {"width": 1280, "height": 800, "background": "#102030", "frameRate": 30},
  "symbols": {
    "room_mc": {
      "frames": 2,
      "labels": {"hall": 1, "cellar": 2},
      "content": [
        {"rect": [0, 0, 1280, 800], "fill": "#334455"},
        {"ellipse": [10, 20, 30, 40], "fill": {"color": "#ff0000", "alpha": 0.5},
         "stroke": {"color": "#000000", "width": 3}, "frames": 2}
      ],
      "placements": [
        {"name": "door", "symbol": "door_mc", "x": 100, "y": 50, "scale": 2, "alpha": 0.25,
         "playing": true, "handCursor": true, "mouseChildren": false},
        {"name": "caption", "symbol": "caption_txt", "frames": 2, "x": 5},
        {"name": "arrow", "symbol": "arrow_sh", "frames": [1, 1], "visible": false,
         "mouseEnabled": false, "scaleX": -1}
      ]
    }
  }
})";

// Lies in a subfolder of the package, yet names its sound from the package root:
// "sounds/click.wav", not a path next to this file. The door has no label on frame 2 and draws
// nothing on frame 1, so that both gaps can be checked.
constexpr const char* kPieces = R"({
  "symbols": {
    "door_mc": {"frames": 3, "labels": {"shut": 1, "open": 3},
                "content": [{"roundRect": [0, 0, 40, 80], "radius": 6, "frames": [2, 3]}]},
    "caption_txt": {"kind": "text", "text": "Cellar", "box": [0, 0, 200, 30],
                    "font": "Noto Serif", "size": 22, "color": "#fefefe", "align": "center",
                    "bold": true},
    "arrow_sh": {"kind": "shape", "content": [
      {"polygon": [[0, 0], [20, 10], [0, 20]], "fill": "#00ff00"},
      {"line": [[0, 10], [30, 10]], "stroke": {"color": "#0000ff", "alpha": 0.5}}
    ]}
  },
  "sounds": {"click": "sounds/click.wav"}
})";

// GoogleTest makes a new fixture for each test, so a test may move `room` to another frame without
// the others noticing.
class LoadTest : public ::testing::Test {
  protected:
    // The order matters: the files must be written before the load, and the load must succeed
    // before a clip can be created. A failed ASSERT here keeps the test body from running on a
    // null package or room.
    void SetUp() override {
        folder.write("scene.json", kScene);
        folder.write("parts/pieces.json", kPieces);
        folder.write("sounds/click.wav", lark::testing::smallWav());
        result = folder.load();
        // The first error is read only if there is one, so the message itself cannot index an
        // empty list.
        ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0].text());
        room = result.package->symbols.createClip("room_mc");
        ASSERT_TRUE(room);
    }
    AssetFolder folder;
    LoadResult result;
    MovieClipPtr room;
};

TEST_F(LoadTest, StageSettingsAndSounds) {
    const AssetPackage& p = *result.package;
    EXPECT_EQ(p.stage.width, 1280);
    EXPECT_EQ(p.stage.height, 800);
    // Each pair of hex digits is one channel, so "#102030" becomes 0x10, 0x20, 0x30, and a plain
    // colour string means full opacity.
    EXPECT_EQ(p.stage.background, (Color{0x10, 0x20, 0x30, 1.0}));
    EXPECT_EQ(p.stage.frameRate, 30);
    auto click = p.sounds.find("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->samples.size(), 7u);
    EXPECT_EQ(click->sampleRate, 8000);
    // Names from both files come in alphabetical order, not in file order: room_mc is defined in
    // the scene file and still comes last.
    EXPECT_EQ(p.symbols.classNames(),
              (std::vector<std::string>{"arrow_sh", "caption_txt", "door_mc", "room_mc"}));
}

TEST_F(LoadTest, FrameOneHasItsChildrenAndContent) {
    EXPECT_EQ(room->totalFrames(), 2);
    EXPECT_EQ(room->labels(), (std::vector<FrameLabel>{{"hall", 1}, {"cellar", 2}}));
    // The door gives no frames and so stays for both, the arrow has the span 1..1, and the caption
    // begins on frame 2. That leaves two children, and the arrow moves up to index 1 although it
    // is third in the list.
    ASSERT_EQ(room->numChildren(), 2);
    EXPECT_EQ(room->childAt(0)->name(), "door");
    EXPECT_EQ(room->childAt(1)->name(), "arrow");
    // Only the background rectangle: the ellipse is bound to frame 2.
    ASSERT_EQ(room->graphics().size(), 1u);
    EXPECT_EQ(room->graphics()[0].kind, Graphic::Kind::Rect);
    EXPECT_EQ(room->graphics()[0].fill, (Color{0x33, 0x44, 0x55, 1.0}));

    auto door = room->child<MovieClip>("door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->className(), "door_mc");
    EXPECT_EQ(door->totalFrames(), 3);
    EXPECT_EQ(door->frameOfLabel("open"), 3);
    EXPECT_TRUE(door->isPlaying());
    EXPECT_EQ(door->x(), 100);
    EXPECT_EQ(door->y(), 50);
    EXPECT_EQ(door->scaleX(), 2);
    // A single "scale" of 2 sets both axes, while the arrow's "scaleX" below leaves its other axis
    // at 1.
    EXPECT_EQ(door->scaleY(), 2);
    EXPECT_EQ(door->alpha(), 0.25);
    EXPECT_TRUE(door->handCursor());
    EXPECT_FALSE(door->mouseChildren());
    EXPECT_TRUE(door->graphics().empty());  // its round rect starts on frame 2

    auto arrow = room->child<Shape>("arrow");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->visible());
    EXPECT_FALSE(arrow->mouseEnabled());
    EXPECT_EQ(arrow->scaleX(), -1);
    EXPECT_EQ(arrow->scaleY(), 1);
    ASSERT_EQ(arrow->graphics().size(), 2u);
    const Graphic& tri = arrow->graphics()[0];
    EXPECT_EQ(tri.kind, Graphic::Kind::Polygon);
    EXPECT_EQ(tri.points, (std::vector<Point>{{0, 0}, {20, 10}, {0, 20}}));
    const Graphic& line = arrow->graphics()[1];
    EXPECT_EQ(line.kind, Graphic::Kind::Line);
    EXPECT_FALSE(line.fill);
    // The stroke gives a colour and an alpha but no width, so the 1.0 is the default width.
    EXPECT_EQ(line.stroke, (Stroke{{0, 0, 255, 0.5}, 1.0}));
}

TEST_F(LoadTest, FrameTwoSwapsChildrenAndContent) {
    ASSERT_TRUE(room->gotoAndStop("cellar"));
    // Again two children: the arrow has left and the caption has come, while the door keeps index
    // 0.
    ASSERT_EQ(room->numChildren(), 2);
    EXPECT_EQ(room->childAt(0)->name(), "door");
    auto caption = room->child<TextField>("caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->x(), 5);
    EXPECT_EQ(caption->text(), "Cellar");
    EXPECT_EQ(caption->box(), Rect::of(0, 0, 200, 30));
    EXPECT_EQ(caption->style(),
              (TextStyle{"Noto Serif", 22, {0xfe, 0xfe, 0xfe, 1.0}, TextAlign::Center, true}));
    // The arrow's span ended with frame 1, so looking it up by name yields nothing.
    EXPECT_FALSE(room->child<Shape>("arrow"));

    // The rectangle gives no frames and is still there; the ellipse follows it, as in the order of
    // the content list.
    ASSERT_EQ(room->graphics().size(), 2u);
    const Graphic& ring = room->graphics()[1];
    EXPECT_EQ(ring.kind, Graphic::Kind::Ellipse);
    EXPECT_EQ(ring.box, Rect::of(10, 20, 30, 40));
    EXPECT_EQ(ring.fill, (Color{255, 0, 0, 0.5}));
    EXPECT_EQ(ring.stroke, (Stroke{{0, 0, 0, 1.0}, 3.0}));

    auto door = room->child<MovieClip>("door");
    // Frame 2 is the first of the span 2..3, the edge at which the round rectangle must appear.
    door->gotoAndStop(2);
    ASSERT_EQ(door->graphics().size(), 1u);
    EXPECT_EQ(door->graphics()[0].kind, Graphic::Kind::RoundRect);
    EXPECT_EQ(door->graphics()[0].radius, 6);
}

// The bytes come straight from a string, so loadAssets() is exercised without any folder on disk.
TEST(LoadBundles, ABundleInMemoryLoadsLikeAFolder) {
    std::string text =
        std::string("{") + lark::testing::kStage + R"(, "symbols": {"a": {"frames": 2}}})";
    AssetBundle bundle{"mem", {{"only.json", {text.begin(), text.end()}}}};
    LoadResult r = loadAssets({bundle});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.package->stage.frameRate, 24);
    EXPECT_EQ(r.package->stage.background, (Color{255, 255, 255, 1.0}));
    EXPECT_EQ(r.package->symbols.createClip("a")->totalFrames(), 2);
}

// The complete example of the authors' guide stays a package that loads.
TEST(LoadGuide, TheExampleInTheGuideLoads) {
    const char* root = std::getenv("LARKMOOR_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/platform/assets/FORMAT.md");
    std::stringstream guide;
    guide << in.rdbuf();
    std::string text = guide.str();
    AssetFolder folder;
    // Each file of the example: "`demo/assets/NAME`:" and then a json block.
    const std::string marker = "`demo/assets/", open = "```json\n", close = "```";
    int files = 0;
    // Each pass moves `at` behind the marker it found, so the next search goes forward and the
    // loop ends, even when the name is skipped. From "`demo/assets/a.json`" the name cut out is
    // "a.json".
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        at += marker.size();
        auto nameEnd = text.find('`', at);
        std::string name = text.substr(at, nameEnd - at);
        if (!name.ends_with(".json")) continue;
        // Searching from the end of the name picks the first json block after it, not one that
        // belongs to earlier text.
        auto body = text.find(open, nameEnd);
        ASSERT_NE(body, std::string::npos);
        auto bodyEnd = text.find(close, body + open.size());
        ASSERT_NE(bodyEnd, std::string::npos);
        // Cuts out what lies between the fences: the start skips the eight characters of the
        // opening fence, and the length takes them off again.
        folder.write(name, text.substr(body + open.size(), bodyEnd - body - open.size()));
        ++files;
    }
    // An exact count, so that a change in the guide's wording that hides a file from the marker
    // fails here and not as a puzzling load error.
    ASSERT_EQ(files, 2);
    folder.write("sounds/click.ogg", lark::testing::smallWav());  // decoding goes by content
    LoadResult r = folder.load();
    ASSERT_TRUE(r.ok()) << r.errors[0].text();
    auto scene = r.package->symbols.createClip("gameMc");
    ASSERT_TRUE(scene && scene->child<MovieClip>("door"));
    EXPECT_TRUE(scene->child<MovieClip>("door")->handCursor());
}

}  // namespace
}  // namespace lark
