#include "core/step.h"

#include <vector>

namespace lark {

namespace {
struct Steps {
    int depth = 0;
    std::vector<Slot<>> finishers;
};
// The loop runs on one thread.
Steps& steps() {
    static Steps s;
    return s;
}
}  // namespace

StepScope::StepScope() {
    ++steps().depth;
}

StepScope::~StepScope() {
    auto& s = steps();
    if (s.depth > 1) {
        --s.depth;
        return;
    }
    // Still open while the finishers run, so that what they do joins nothing new;
    // a finisher that joins anyway runs in this same round.
    for (size_t i = 0; i < s.finishers.size(); ++i) {
        Slot<> finish = s.finishers[i];
        finish();
    }
    s.finishers.clear();
    s.depth = 0;
}

bool StepScope::open() {
    return steps().depth > 0;
}

bool StepScope::atEnd(Slot<> finish) {
    if (!open()) return false;
    steps().finishers.push_back(std::move(finish));
    return true;
}

}  // namespace lark
