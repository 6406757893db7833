// The fixed lists every game is built from: the progress keys that a new game
// zeroes and a restore reads back, and the scene labels that get handlers.
#include <string>
#include <vector>

#include "container/game_tables.h"

namespace larkmoor {

namespace {
// Both ends are included, and a range with from above to adds nothing. The suffix follows the
// number: prefix "i" with suffix "_hit" gives "i1_hit", "i2_hit" and so on.
void addRange(std::vector<std::string>& out, const std::string& prefix, int from, int to,
              const std::string& suffix = "") {
    for (int n = from; n <= to; ++n)
        out.push_back(prefix + std::to_string(n) + suffix);
}
}  // namespace

// Yields 158 different keys. "i1_hit" from the range and "i1_hit1" from the literal list are
// separate keys, so neither makes the other redundant.
std::vector<std::string> firstGameKeys() {
    std::vector<std::string> keys;
    addRange(keys, "puzzle", 1, 71);
    keys.push_back("puzzle131");
    keys.push_back("puzzle201");
    addRange(keys, "puzzlein", 1, 10);
    addRange(keys, "i", 1, 48, "_hit");
    for (const char* k : {"i1_hit1", "i3_hit1", "i4_hit1", "i5_hit1", "i5_hit2", "i7_hit1",
                          "i9_hit1", "i10_hit1", "i12_hit1", "i13_hit1", "i15_hit2", "i15_hit3",
                          "i15_hit4", "i19_hit1", "i19_hit2", "i22_hit1", "i29_hit1"})
        keys.push_back(k);
    addRange(keys, "door", 1, 10);
    return keys;
}

// Starts from the first game's list and adds ten keys, 168 in all, so a key added to
// firstGameKeys() reaches these games too.
std::vector<std::string> laterGameKeys() {
    std::vector<std::string> keys = firstGameKeys();
    for (const char* k : {"puzzle211", "puzzlein11", "i16_hit1", "i18_hit1", "i20_hit1", "i21_hit1",
                          "i23_hit1", "i25_hit1", "i26_hit1", "i30_hit1"})
        keys.push_back(k);
    return keys;
}

// Gives 76 labels, or 77 with "zoom63". The close-up numbers have a gap: nothing from "zoom49" to
// "zoom60" is listed.
std::vector<std::string> gameLabels(bool withZoom63) {
    std::vector<std::string> labels{"add", "start", "inst", "game"};
    addRange(labels, "main", 1, 5);
    addRange(labels, "zoom", 1, 48);
    labels.push_back("zoom61");
    labels.push_back("zoom62");
    if (withZoom63) labels.push_back("zoom63");
    addRange(labels, "iner", 1, 16);
    labels.push_back("cong");
    return labels;
}

}  // namespace larkmoor
