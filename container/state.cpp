// The container's state: construction, progress keys by name, the save store,
// the new-game reset and the restore from the store.
#include <algorithm>

#include "container/gamecontainer.h"
#include "core/trace.h"

namespace larkmoor {

namespace {
// The position is the number of the language's button and of its Titlecontinue frame, so the order
// must not change. The names double as frame labels and stored values, so they must keep their
// spelling.
const char* const kLanguages[] = {
    "",        "english",  "arabic",  "danish",     "french",   "german",     "greek",
    "italian", "japanese", "korean",  "malay",      "polish",   "portuguese", "russian",
    "spanish", "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

// A missing entry and one of another type both read as 0, the same as a key never set. A stored
// 3.9 reads as 3.
int readInt(const lark::Store& store, std::string_view key) {
    auto v = store.read(key);
    if (!v) return 0;
    if (auto* i = v->as<int>()) return *i;
    if (auto* d = v->as<double>()) return static_cast<int>(*d);  // a real truncates
    return 0;
}
}  // namespace

gamecontainer::gamecontainer(std::shared_ptr<const lark::Symbol> symbol,
                             lark::PackageContext& context, GameTables tables)
    : MovieClip(std::move(symbol)),
      LanguageArray(std::begin(kLanguages), std::end(kLanguages)),
      posXarray{0},
      posYarray{0},
      sharedobj(context.openStore("EPISODE1")),
      context_(context),
      tables_(std::move(tables)) {
    // Uses tables_ because the tables parameter has been moved from. This fixes the set of names
    // that setKey will accept.
    for (const auto& k : tables_.keys)
        keys_.emplace(k, 0);
    gameMc = child<MovieClip>("gameMc");
    mcGamePlayUI = context_.library().createClip("fGamePlayUI");
}

gamecontainer::~gamecontainer() = default;

// Separate from the constructor because weak_from_this is still empty while the object is being
// built.
void gamecontainer::constructed() {
    context_.setInspector(lark::PackageContext::Inspector(
        "inspect", weak_from_this(),
        [this](std::string_view what, std::optional<std::string>& out) { out = inspect(what); }));
    init();
}

// An unlisted name reads as 0, just like a listed key that is unset; hasKey tells the two apart.
int gamecontainer::key(std::string_view name) const {
    auto it = keys_.find(name);
    return it == keys_.end() ? 0 : it->second;
}

bool gamecontainer::hasKey(std::string_view name) const {
    return keys_.count(name) != 0;
}

void gamecontainer::setKey(std::string_view name, int value) {
    auto it = keys_.find(name);
    // An unlisted name changes neither memory nor store.
    if (it == keys_.end()) {
        lark::debugTrace("a progress key the game does not list: " + std::string(name));
        return;
    }
    it->second = value;
    // Written through at once, so progress is in the store before writeSaved runs; that call adds
    // the label and the marker savedGame looks for.
    sharedobj.write(name, value);
}

bool gamecontainer::savedGame() const {
    return sharedobj.contains("saved");
}

void gamecontainer::writeSaved() {
    sharedobj.write("labelname", currentlabel);
    sharedobj.write("saved", "saved");
}

// Changes memory only and leaves the store and the language alone. The values are set directly,
// not through setKey, which would write a zero for each key.
void gamecontainer::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    timeCount = 0;
    currentlabel = "main1";
    fbseen = 0;
    for (auto& [name, value] : keys_)
        value = 0;
}

void gamecontainer::sharedfun() {
    auto label = sharedobj.read("labelname");
    const std::string* text = label ? label->as<std::string>() : nullptr;
    // With no stored label this becomes empty, not the "main1" that resets gives.
    currentlabel = text ? *text : std::string();
    timeCount = readInt(sharedobj, "timeCount");
    fbseen = readInt(sharedobj, "fbseen");
    // Fills the map directly, since setKey would write each value straight back to the store.
    for (const auto& k : tables_.keys)
        keys_[k] = readInt(sharedobj, k);
}

MovieClipPtr gamecontainer::sceneOrRegisteredClip(std::string_view name) const {
    return gameMc ? gameMc->child<MovieClip>(name) : nullptr;
}

std::optional<std::string> gamecontainer::inspect(std::string_view what) const {
    if (what == "label") return gameMc ? gameMc->currentLabel() : std::string();
    // "placed3" reports slot 3. Text that is no number becomes 0 and, like a number above kSlots,
    // gets no answer.
    if (what.rfind("placed", 0) == 0) {
        int n = std::atoi(std::string(what.substr(6)).c_str());
        if (n >= 1 && n <= kSlots) return placed[n] ? "true" : "false";
        return std::nullopt;
    }
    // Progress keys are looked up before the fixed names below, so a key with the same name would
    // win.
    if (hasKey(what)) return std::to_string(key(what));
    if (what == "timeCount") return std::to_string(timeCount);
    if (what == "fbseen") return std::to_string(fbseen);
    if (what == "currentlabel") return currentlabel;
    if (what == "languge") return languge;
    if (what == "lastobj") return lastobj;
    return std::nullopt;
}

}  // namespace larkmoor
