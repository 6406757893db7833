// A look at a package library's ELF headers before it is mapped: a file cut
// short or damaged would otherwise take the process down inside the dynamic
// loader (a read past the end of a mapping is a bus error, not an error code).
#pragma once

#include <optional>
#include <string>

namespace lark {

// What is wrong with the library at `path`, or none when its ELF header fits
// this machine and every segment lies within the file.
std::optional<std::string> elfProblem(const std::string& path);

}  // namespace lark
