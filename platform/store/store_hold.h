// One writer per store file across processes: two copies of a game (the
// launcher and a standalone run of the same package) would otherwise wait on
// each other's writes. The first to open a store holds it; the others read it
// and save nothing. Stores of one process share their hold.
#pragma once

#include <filesystem>
#include <memory>

namespace lark {

struct StoreHold;

struct HoldAttempt {
    std::shared_ptr<StoreHold> hold;  // kept for as long as the store writes
    bool heldElsewhere = false;       // another process holds the file
};

// Takes the hold of `file` through a lock on `<file>.lock`. When the lock
// cannot be made at all (no folder yet, no rights) nothing is held and the
// store's own open tells what is wrong.
HoldAttempt holdStore(const std::filesystem::path& file);

}  // namespace lark
