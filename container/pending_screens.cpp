// Placeholders until the screens, pages and ending land; each goes when its
// real definition is written.
#include "container/gamecontainer.h"

namespace larkmoor {
void gamecontainer::addHandler() {}
void gamecontainer::startHandler() {}
void gamecontainer::instHandler() {}
void gamecontainer::congHandler() {}
void gamecontainer::removel() {}
}  // namespace larkmoor
