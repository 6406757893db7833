// Placeholders until game entry, inventory and drag and drop land; each goes
// when its real definition is written.
#include "container/gamecontainer.h"

namespace larkmoor {
void gamecontainer::gameHandler() {}
bool gamecontainer::clickFunction(int, const std::string&, int) {
    return false;
}
void gamecontainer::visiblefalse(int) {}
void gamecontainer::playsound(std::string_view) {}
}  // namespace larkmoor
