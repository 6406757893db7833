// Loop steps: the handling of one loop event (a pointer event, a timer, a
// posted task, a frame tick with the tween ends it brings, a focus change).
// Work that must be all or nothing per step, such as a save store's writes,
// joins the open step and is finished when the outermost step ends.
#pragma once

#include "core/slot.h"

namespace lark {

class StepScope {
  public:
    StepScope();
    // The end of the outermost scope runs the finishers, in the order they joined.
    ~StepScope();
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

    static bool open();
    // Runs `finish` when the open step ends (its owner permitting); false, and
    // nothing kept, when no step is open.
    static bool atEnd(Slot<> finish);
};

}  // namespace lark
