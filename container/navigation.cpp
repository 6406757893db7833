// Navigation by the name of what was clicked in the scene (hotspots, room
// arrows, the back arrow, the inner-view close button), the news bar, and the
// retired-item table.
#include "container/gamecontainer.h"

namespace larkmoor {

namespace {
// Arrows whose target label is not their own name.
struct Alias {
    std::string_view name, label;
};
constexpr Alias kAliases[] = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}};

// "main" and "main1" to "main12".
bool roomArrow(std::string_view name) {
    if (name.substr(0, 4) != "main") return false;
    std::string_view digits = name.substr(4);
    if (digits.empty()) return true;
    if (digits.size() > 2 || digits[0] == '0') return false;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12;
}
}  // namespace

void gamecontainer::showNewsBar(bool shown) {
    if (hud.mcNewGameInfotxt) hud.mcNewGameInfotxt->setVisible(shown);
    if (hud.mcNewGameInfo) hud.mcNewGameInfo->setVisible(shown);
    if (hud.bar) hud.bar->setVisible(shown);
}

void gamecontainer::inerwindowfun() {
    for (const RetireEntry& entry : tables_.retired)
        if (key(entry.key) >= 1)
            for (int item : entry.items)
                visiblefalse(item);
}

void gamecontainer::zoomFun(const Event& e) {
    if (!e.target) return;
    const std::string name = e.target->name();
    if (name == "downbtn") {
        goLabel(backFrame);
        playsound("arrowsnd");
        showNewsBar(true);
        inerwindowfun();
        return;
    }
    if (name == "closeBtn") {
        showNewsBar(true);
        if (auto slot = slotNamed(lastobj)) slot->setVisible(true);
        playsound("arrowsnd");
        inerwindowfun();
        playsound("arrowsnd");
        goLabel(lastFrame);
        return;
    }
    if (roomArrow(name)) {
        playsound("arrowsnd");
        goLabel(name);
        return;
    }
    for (const Alias& a : kAliases)
        if (name == a.name) {
            playsound("arrowsnd");
            goLabel(a.label);
            return;
        }
    if (name.find("zoom") != std::string::npos && name[0] != 'f') {
        goLabel(name);
        playsound("arrowsnd");
        showNewsBar(false);
    }
}

}  // namespace larkmoor
