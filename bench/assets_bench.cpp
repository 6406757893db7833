// The cost of loading and validating a library of a few thousand placements,
// against only parsing its JSON.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "assets/loader.h"
#include "ratio_reporter.h"

namespace lark::bench {
namespace {

// Each room places more items than there are pieces, so symbols repeat: pieces 0 to 9 are used
// three times per room and 10 to 19 twice.
constexpr int kRooms = 60, kPlacementsPerRoom = 50, kPieces = 20;

// A package of 60 room clips placing 50 of 20 shapes each: 3000 placements.
std::string libraryJson() {
    // nlohmann::json turns a braced list into an object when every element is a pair that starts
    // with a string, and into an array otherwise, so a brace added or dropped below changes the
    // document's structure.
    nlohmann::json symbols = nlohmann::json::object();
    for (int p = 0; p < kPieces; ++p)
        symbols["piece_" + std::to_string(p)] = {
            {"kind", "shape"},
            {"content",
             {{{"roundRect", {0, 0, 40 + p, 30}}, {"radius", 4}, {"fill", "#8b5a2b"}},
              {{"polygon", {{0, 0}, {10, 20}, {20, 0}}},
               {"stroke", {{"color", "#202020"}, {"width", 2}}}}}}};
    for (int r = 0; r < kRooms; ++r) {
        nlohmann::json placements = nlohmann::json::array();
        // Item 45, for example, is "i45" showing piece_5 on frames 2 to 4 at (900, 30) with a hand
        // cursor. The first frame runs from 1 to 4, within the room's four frames.
        for (int i = 0; i < kPlacementsPerRoom; ++i)
            placements.push_back({{"name", "i" + std::to_string(i)},
                                  {"symbol", "piece_" + std::to_string(i % kPieces)},
                                  {"frames", {1 + i % 4, 4}},
                                  {"x", 20 * i},
                                  {"y", 10 * (i % 7)},
                                  {"alpha", 0.9},
                                  {"handCursor", i % 3 == 0}});
        symbols["room_" + std::to_string(r)] = {
            {"frames", 4},
            {"labels", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}},
            {"content", {{{"rect", {0, 0, 1280, 800}}, {"fill", "#3a4a5a"}}}},
            {"placements", placements}};
    }
    nlohmann::json file = {{"stage", {{"width", 1280}, {"height", 800}}}, {"symbols", symbols}};
    return file.dump();
}

// The text is built on the first call and then kept, so both benchmarks work on the same bytes.
const std::string& library() {
    static const std::string text = libraryJson();
    return text;
}

void BM_ParseJson(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(library()));
    state.counters["bytes"] = static_cast<double>(library().size());
}
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);

void BM_LoadAndValidate(benchmark::State& state) {
    const std::string& text = library();
    // The bundle is filled once, ahead of the loop, so copying the text into it is not timed.
    std::vector<AssetBundle> bundles{
        AssetBundle{"bench", {AssetFile{"library.json", {text.begin(), text.end()}}}}};
    // A trial load outside the timing: with a library that does not validate, the loop would time
    // the error path instead of a full load.
    LoadResult first = loadAssets(bundles);
    if (!first.ok()) {
        state.SkipWithError(first.errors.front().text().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(loadAssets(bundles));
    state.counters["placements"] = kRooms * kPlacementsPerRoom;
}
BENCHMARK(BM_LoadAndValidate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lark::bench

int main(int argc, char** argv) {
    lark::bench::RatioReporter reporter;
    if (!lark::bench::runBenchmarks(argc, argv, reporter)) return 1;
    // The names must match the benchmark functions. If a command-line filter left either one out,
    // no ratio is printed.
    reporter.printRatio("load and validate against parsing alone", "BM_LoadAndValidate",
                        "BM_ParseJson");
    return 0;
}
