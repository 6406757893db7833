// Moving a bad store file out of the way, so a fresh store can start in its
// place while the old bytes are kept for whoever wants to look at them; and
// copying a store aside before anything in it can be lost.
#pragma once

#include <filesystem>
#include <optional>

struct sqlite3;

namespace lark {

// Renames `file` to `<file>.bad-<UTC time>` (with a number added if that is
// taken), and its journal files with it so they are never replayed into the
// fresh store. The new name, or none when the file could not be moved.
std::optional<std::filesystem::path> moveStoreAside(const std::filesystem::path& file);

// Copies the open store `db` of `file` to `<file>.kept-<UTC time>`, as it
// stands; the copy's name, or none when it could not be made.
std::optional<std::filesystem::path> copyStoreAside(sqlite3* db, const std::filesystem::path& file);

}  // namespace lark
