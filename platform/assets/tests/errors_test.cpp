// Faulty asset folders: each fault reported with the file and the JSON path,
// every fault of a package listed, and nothing loaded.
#include <gtest/gtest.h>

#include "assets/tests/asset_folder.h"

namespace lark {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// One faulty folder and what the loader must say about it. The cases are plain data; the one
// TEST_P below writes the files, loads them and compares.
struct BadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    // Pairs of a path inside the folder and the full text of that file.
    Files files;
    // The complete messages in the order they are reported. The vectors are compared whole, so a
    // missing, extra, reworded or moved message fails the case.
    std::vector<std::string> errors;
};

// Printed by its name, so that test names stay the same from build to build.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

// A file with the stage and the given symbols.
std::string scene(const std::string& symbols) {
    // kStage is pasted in as a bare member, without braces of its own, and `symbols` has to be a
    // whole JSON object. With the stage given, a case sees only the faults it is about and not the
    // one for a missing stage.
    return std::string("{") + testing::kStage + ", \"symbols\": " + symbols + "}";
}

// Used both for the nested brackets of the input and for the long paths expected in the messages:
// "/0" three times gives "/0/0/0", and zero times gives an empty string.
std::string repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// A "kind" nested `depth` arrays deep.
std::string deepKind(int depth) {
    // A depth of 2 gives {"a": {"kind": [[]]}}. The brackets balance at any depth, so the text is
    // valid JSON and the fault lies in the nesting or the kind, not in the syntax.
    return scene(R"({"a": {"kind": )" + repeat("[", depth) + repeat("]", depth) + "}}");
}

// Symbols c0 to c<n-1>, each placing the next, the last placing a clip that
// contains itself.
std::string longChain(int n) {
    // With n = 2, c0 places c1, c1 places loop, and loop places loop. The chain itself is
    // faultless, so the one cycle is found only by a walk that gets to its far end.
    std::string symbols = "{";
    for (int i = 0; i < n; ++i)
        symbols += "\"c" + std::to_string(i) + R"(": {"placements": [{"symbol": ")" +
                   (i + 1 < n ? "c" + std::to_string(i + 1) : std::string("loop")) + "\"}]}, ";
    // Each link above ends in a comma and a space, so this last entry closes the object without a
    // comma too many.
    return scene(symbols + R"("loop": {"placements": [{"symbol": "loop"}]}})");
}

// Twenty symbols with the fifteenth given again at the end.
std::string largeObjectWithARepeat() {
    // Counting starts at s0, which makes s14 the fifteenth symbol.
    std::string symbols = "{";
    for (int i = 0; i < 20; ++i)
        symbols += "\"s" + std::to_string(i) + "\": {}, ";
    // The repeat differs from the first s14 by having frames, yet the key alone makes it a fault.
    // It stands in a larger object than the repeats in LabelFaults and
    // SymbolDefinedTwiceInOneFile, which have two keys at most.
    return scene(symbols + R"("s14": {"frames": 2}})");
}

const BadCase kBadCases[] = {
    {"SyntaxErrorWithLineAndColumn",
     {{"rooms.json", "{\n  \"symbols\": {\n    \"a\": {\"frames\": 2,}\n  }\n}"}},
     {"pkg/rooms.json: line 3, column 23: syntax error while parsing object key - unexpected '}'; "
      "expected string literal"}},
    {"TopLevelNotAnObject",
     {{"rooms.json", "[1, 2]"}},
     {"pkg/rooms.json: expected an object, got an array"}},
    {"UnknownTopLevelField",
     {{"rooms.json", std::string("{") + testing::kStage + R"(, "symbol": {}})"}},
     {"pkg/rooms.json: unknown field \"symbol\""}},
    {"SpanOutsideTheTimeline",
     {{"rooms.json", scene(R"({"zm9_mc": {"frames": 12, "placements": [
         {"symbol": "k"}, {"symbol": "k"}, {"symbol": "k"}, {"symbol": "k", "frames": [2, 14]}]},
         "k": {}})")}},
     {"pkg/rooms.json: /symbols/zm9_mc/placements/3/frames: span 2..14 outside 1..12"}},
    {"SpanFaults",
     {{"rooms.json", scene(R"({"a": {"frames": 4, "placements": [
         {"symbol": "k", "frames": 5}, {"symbol": "k", "frames": [3, 2]},
         {"symbol": "k", "frames": "all"}, {"symbol": "k", "frames": [1, 2.5]}],
         "content": [{"rect": [0, 0, 1, 1], "frames": 0}]}, "k": {}})")}},
     {"pkg/rooms.json: /symbols/a/placements/0/frames: frame 5 outside 1..4",
      "pkg/rooms.json: /symbols/a/placements/1/frames: span 3..2 ends before it starts",
      "pkg/rooms.json: /symbols/a/placements/2/frames: expected a frame number or [first, last], "
      "got a string",
      "pkg/rooms.json: /symbols/a/placements/3/frames/1: expected a whole number, got 2.5",
      "pkg/rooms.json: /symbols/a/content/0/frames: frame 0 outside 1..4"}},
    {"PlacementFieldFaults",
     {{"rooms.json", scene(R"({"a": {"placements": [
         {"name": "n"}, {"symbol": "a2", "scalex": 2}, {"symbol": "a2", "visible": "yes"},
         {"symbol": "a2", "scale": 2, "scaleY": 1}, {"symbol": "a2", "alpha": 1.5}, 7]},
         "a2": {}})")}},
     {"pkg/rooms.json: /symbols/a/placements/0: missing field \"symbol\"",
      "pkg/rooms.json: /symbols/a/placements/1: unknown field \"scalex\"",
      "pkg/rooms.json: /symbols/a/placements/2/visible: expected true or false, got a string",
      "pkg/rooms.json: /symbols/a/placements/3: give \"scale\" or \"scaleX\"/\"scaleY\", not both",
      "pkg/rooms.json: /symbols/a/placements/4/alpha: must be from 0 to 1, got 1.5",
      "pkg/rooms.json: /symbols/a/placements/5: expected an object, got 7"}},
    {"MissingSymbolsAreNamed",
     {{"rooms.json", scene(R"({"a": {"placements": [{"symbol": "b"}, {"symbol": "ghost"}]},
                              "b": {}})")}},
     {"pkg/rooms.json: /symbols/a/placements/1/symbol: no symbol \"ghost\""}},
    {"ClipThatContainsItself",
     {{"rooms.json", scene(R"({"a": {"placements": [{"symbol": "b"}]},
                              "b": {"placements": [{"symbol": "c"}, {"symbol": "a"}]},
                              "c": {}, "d": {"placements": [{"symbol": "d"}]}})")}},
     {"pkg/rooms.json: /symbols/b/placements/1/symbol: \"a\" contains itself: a -> b -> a",
      "pkg/rooms.json: /symbols/d/placements/0/symbol: \"d\" contains itself: d -> d"}},
    {"LabelFaults",
     {{"rooms.json", scene(R"({"a": {"frames": 3, "labels": {"x": 1, "y": 1, "z": 4, "w": "2"}},
                              "b": {"frames": 2, "labels": {"x": 1, "x": 2}}})")}},
     {"pkg/rooms.json: /symbols/b/labels: \"x\" given twice",
      "pkg/rooms.json: /symbols/a/labels/y: frame 1 already has label \"x\"",
      "pkg/rooms.json: /symbols/a/labels/z: frame 4 outside 1..3",
      "pkg/rooms.json: /symbols/a/labels/w: expected a whole number, got a string"}},
    {"SymbolDefinedTwiceInOneFile",
     {{"rooms.json", scene(R"({"a": {}, "a": {"frames": 2}})")}},
     {"pkg/rooms.json: /symbols: \"a\" given twice"}},
    {"BrokenFileHidesNoOtherFileButAddsNoGuesses",
     {{"a.json", "{\"stage\": "}, {"b.json", scene(R"({"a": {"frames": 0,
         "placements": [{"symbol": "in_a"}]}})")}},
     {"pkg/a.json: line 1, column 11: syntax error while parsing value - unexpected end of input; "
      "expected '[', '{', or a literal",
      "pkg/b.json: /symbols/a/frames: must be at least 1, got 0"}},
    {"SymbolDefinedInTwoFiles",
     {{"a.json", scene(R"({"door": {}})")}, {"b.json", R"({"symbols": {"door": {}}})"}},
     {"pkg/b.json: /symbols/door: symbol \"door\" is already defined in pkg/a.json"}},
    {"StageFaults",
     {{"a.json", R"({"stage": {"width": 0, "height": "tall", "background": "red", "fps": 3}})"},
      {"b.json", R"({"stage": {"width": 1, "height": 1}})"}},
     {"pkg/a.json: /stage/width: must be at least 1, got 0",
      "pkg/a.json: /stage/height: expected a whole number, got a string",
      "pkg/a.json: /stage/background: expected a colour \"#rrggbb\", got a string",
      "pkg/a.json: /stage: unknown field \"fps\"",
      "pkg/b.json: /stage: the stage is already given in pkg/a.json"}},
    {"NoStage",
     {{"a.json", R"({"symbols": {}})"}},
     {"pkg: no file gives the \"stage\" (its width and height)"}},
    {"SymbolKindAndTextFaults",
     {{"rooms.json", scene(R"({"a": {"kind": "button"},
         "t": {"kind": "text", "text": 5, "align": "middle", "size": -2, "frames": 2},
         "s": {"kind": "shape"}, "n": {"kind": 3, "text": "x"}})")}},
     {"pkg/rooms.json: /symbols/a/kind: expected \"clip\", \"text\", \"shape\" or \"localised\", "
      "got \"button\"",
      "pkg/rooms.json: /symbols/t/text: expected a string, got 5",
      "pkg/rooms.json: /symbols/t/size: must be above 0, got -2",
      "pkg/rooms.json: /symbols/t/align: expected \"left\", \"center\" or \"right\", got "
      "\"middle\"",
      "pkg/rooms.json: /symbols/t: unknown field \"frames\"",
      "pkg/rooms.json: /symbols/s: missing field \"content\"",
      "pkg/rooms.json: /symbols/n/kind: expected \"clip\", \"text\", \"shape\" or \"localised\", "
      "got 3"}},
    {"DrawnContentFaults",
     {{"rooms.json", scene(R"({"s": {"kind": "shape", "content": [
         {"rect": [0, 0, 10]}, {"rect": [0, 0, 1, 1], "ellipse": [0, 0, 1, 1]}, {"fill": "#000000"},
         {"polygon": [[0, 0], [1, 1]]}, {"line": [[0, 0], [1]]}, {"roundRect": [0, 0, 5, 5]},
         {"rect": [0, 0, -1, 1]}, {"rect": [0, 0, 1, 1], "fill": "#12345g"},
         {"ellipse": [0, 0, 1, 1], "stroke": {"width": 0}},
         {"text": "hi"}, {"text": "hi", "box": [0, 0, 9, 9], "fill": "#000000"},
         {"rect": [0, 0, 1, 1], "fill": {"color": "#000000", "alpha": -1}, "frames": 1}]}})")}},
     {"pkg/rooms.json: /symbols/s/content/0/rect: expected [x, y, width, height], got an array",
      "pkg/rooms.json: /symbols/s/content/1: has both \"rect\" and \"ellipse\"; give one per "
      "element",
      "pkg/rooms.json: /symbols/s/content/2: needs one of rect, roundRect, ellipse, polygon, line, "
      "text",
      "pkg/rooms.json: /symbols/s/content/3/polygon: needs at least 3 points, has 2",
      "pkg/rooms.json: /symbols/s/content/4/line/1: expected a point [x, y], got an array",
      "pkg/rooms.json: /symbols/s/content/5: missing field \"radius\"",
      "pkg/rooms.json: /symbols/s/content/6/rect: width and height must not be negative",
      "pkg/rooms.json: /symbols/s/content/7/fill: expected a colour \"#rrggbb\", got a string",
      "pkg/rooms.json: /symbols/s/content/8/stroke: missing field \"color\"",
      "pkg/rooms.json: /symbols/s/content/8/stroke/width: must be above 0, got 0",
      "pkg/rooms.json: /symbols/s/content/9: missing field \"box\"",
      "pkg/rooms.json: /symbols/s/content/10: unknown field \"fill\"",
      "pkg/rooms.json: /symbols/s/content/11/fill/alpha: must be from 0 to 1, got -1",
      "pkg/rooms.json: /symbols/s/content/11: unknown field \"frames\""}},
    {"SoundFaults",
     {{"sounds.json", std::string("{") + testing::kStage + R"(, "sounds": {
         "gone": "missing.wav", "bad": "bad.wav", "out": "../pkg/bad.wav", "num": 3}})"},
      {"bad.wav", "RIFF nonsense"}},
     {"pkg/sounds.json: /sounds/num: expected a file name, got 3",
      "pkg/sounds.json: /sounds/gone: no file \"missing.wav\" in pkg",
      "pkg/sounds.json: /sounds/bad: cannot decode \"bad.wav\": WAV: RIFF file is not of type WAVE",
      "pkg/sounds.json: /sounds/out: no file \"../pkg/bad.wav\" in pkg"}},
    {"SoundDefinedInTwoFiles",
     {{"a.json", std::string("{") + testing::kStage + R"(, "sounds": {"click": "c.wav"}})"},
      {"b.json", R"({"sounds": {"click": "c.wav"}})"}},
     {"pkg/b.json: /sounds/click: sound \"click\" is already defined in pkg/a.json"}},
    {"RepeatedKeyInALargeObject",
     {{"rooms.json", largeObjectWithARepeat()}},
     {"pkg/rooms.json: /symbols: \"s14\" given twice"}},
    // Limits: what no authored file comes near is refused before it costs the
    // checker its stack or its memory.
    {"NestingDeeperThanTheLimit",
     {{"rooms.json", deepKind(200000)}},
     {"pkg/rooms.json: /symbols/a/kind" + repeat("/0", 60) + ": nested deeper than 64 levels"}},
    {"NestingAtTheLimitIsOnlyAWrongKind",
     {{"rooms.json", deepKind(60)}},
     {"pkg/rooms.json: /symbols/a/kind: expected \"clip\", \"text\", \"shape\" or \"localised\", "
      "got " +
      repeat("[", 60) + repeat("]", 60)}},
    {"TextAndFramesOverTheLimits",
     {{"rooms.json", scene(R"({"t": {"kind": "text", "text": ")" + std::string(5000, 'x') +
                           R"("}, "s": {"kind": "shape", "content": [{"text": ")" +
                           std::string(4097, 'y') + R"(", "box": [0, 0, 9, 9]}]},
                           "a": {"frames": 2000000000}})")}},
     {"pkg/rooms.json: /symbols/t/text: a text of 5000 bytes; at most 4096 are allowed",
      "pkg/rooms.json: /symbols/s/content/0/text: a text of 4097 bytes; at most 4096 are allowed",
      "pkg/rooms.json: /symbols/a/frames: must be at most 10000, got 2000000000"}},
    {"CycleAtTheEndOfAChainLongerThanAStackHolds",
     {{"rooms.json", longChain(120000)}},
     {"pkg/rooms.json: /symbols/loop/placements/0/symbol: \"loop\" contains itself: loop -> "
      "loop"}},
};

// Has no state of its own: each case builds its folder inside the test body, so no files pass from
// one case to the next.
class BadAssets : public ::testing::TestWithParam<BadCase> {};

// Runs once for each entry of kBadCases. A new fault needs only a new entry there, with its files
// and the exact messages.
TEST_P(BadAssets, ReportsEveryFaultWithFileAndPathAndLoadsNothing) {
    const BadCase& c = GetParam();
    // Made without a name, the folder shows up as "pkg" in the messages, which is why the expected
    // texts begin with that.
    testing::AssetFolder folder;
    for (const auto& [path, text] : c.files)
        folder.write(path, text);
    // Every case gets this valid sound, though only SoundDefinedInTwoFiles refers to it. There it
    // keeps a missing file from adding a second fault to the one expected; elsewhere it also shows
    // that an unreferenced sound file raises no error.
    folder.write("c.wav", testing::smallWav());
    // Compares the whole list, so the test also fails when one fault brings further, derived
    // messages with it.
    EXPECT_EQ(folder.errors(), c.errors);
    // One fault is enough to withhold the package: in SoundFaults or StageFaults the sound parts
    // are not handed out either.
    EXPECT_FALSE(folder.load().package);
}

// The lambda names each test after its case instead of its position, so adding an entry in the
// middle leaves the names of the others alone. The first one runs as
// Cases/BadAssets.ReportsEveryFaultWithFileAndPathAndLoadsNothing/SyntaxErrorWithLineAndColumn.
INSTANTIATE_TEST_SUITE_P(Cases, BadAssets, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same bad span as in SpanOutsideTheTimeline, now with the stage, the clip and the symbol it
// places in three files. That only the span is reported shows that the other two were found across
// files.
TEST(BadAssetsAcrossFiles, TheExampleFromTheAuthorsGuide) {
    // The name given here takes the place of "pkg" at the head of the message.
    testing::AssetFolder folder("tallowick");
    folder.write("stage.json", std::string("{") + testing::kStage + "}");
    // The fourth placement asks for frames 2 to 14 of a clip with 12. The three before it give no
    // frames and raise nothing.
    folder.write("rooms.json", R"({"symbols": {"zm9_mc": {"frames": 12, "placements": [
        {"symbol": "k"}, {"symbol": "k"}, {"symbol": "k"}, {"symbol": "k", "frames": [2, 14]}]}}})");
    // Without this file the four placements of "k" would each name a missing symbol, and the list
    // below would no longer match.
    folder.write("parts.json", R"({"symbols": {"k": {}}})");
    EXPECT_EQ(
        folder.errors(),
        (std::vector<std::string>{"tallowick/rooms.json: /symbols/zm9_mc/placements/3/frames: span "
                                  "2..14 outside 1..12"}));
}

// Uses loadAssetFolders() directly, because an AssetFolder stands for a folder that exists.
TEST(BadAssetsAcrossFiles, AMissingFolderIsNamed) {
    LoadResult r = loadAssetFolders({"/nonexistent/lark/assets"});
    // Stops the test unless there is exactly one error, since the next line reads the first
    // element.
    ASSERT_EQ(r.errors.size(), 1u);
    // The fault concerns the folder as a whole, so the message has the path as it was passed in,
    // with no file and no JSON path.
    EXPECT_EQ(r.errors[0].text(), "/nonexistent/lark/assets: not a folder");
}

}  // namespace
}  // namespace lark
