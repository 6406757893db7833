// The launcher's one static member: the tick count, the seconds counted with
// the pause overlay off, from app start, across the menu and every game.
#pragma once

namespace larkmoor {

struct Data {
    static int timeCount;
};

}  // namespace larkmoor
