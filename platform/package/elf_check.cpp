/*
 * Reads the headers of a library file with plain file reads and returns the first problem as text.
 * The checks build on each other: the ELF header must be whole and of the right kind before its
 * table offsets are used, and the program header table must lie in the file before it is read and
 * its segments are measured against the file size.
 */
#include "package/elf_check.h"

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace lark {

namespace {

#if defined(__x86_64__)
constexpr std::uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t kMachine = EM_AARCH64;
#else
#error "a machine the package check does not know"
#endif

// Whether [offset, offset + length) lies within a file of `size` bytes.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Comparing with size - offset avoids the wrap that offset + length could have, and the first
    // test keeps the subtraction from going below zero. With size 100, offset 90 and length 20, 20
    // > 10 fails.
    return offset <= size && length <= size - offset;
}

}  // namespace

// None can also mean that nothing was checked: a path that is missing, is no regular file or
// cannot be opened reports no problem.
std::optional<std::string> elfProblem(const std::string& path) {
    std::error_code ec;
    // The loader's own error says why what is not a file cannot be opened.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);

    Elf64_Ehdr header{};
    if (size < sizeof header || !in.read(reinterpret_cast<char*>(&header), sizeof header))
        return "not a library: " + std::to_string(size) + " bytes, too short for an ELF header";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not a library (no ELF header)";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return "an ELF file of another kind (not 64-bit little-endian)";
    if (header.e_type != ET_DYN) return "an ELF file that is not a shared library";
    if (header.e_machine != kMachine)
        return "a library for another machine (ELF machine " + std::to_string(header.e_machine) +
               ")";
    // The table is read below as an array of Elf64_Phdr, so the entry size must match exactly.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0)
        return "a library without a readable program header table";
    const std::uint64_t table = std::uint64_t(header.e_phnum) * sizeof(Elf64_Phdr);
    if (!within(header.e_phoff, table, size))
        return "the file is cut short (" + std::to_string(size) +
               " bytes; its program headers run past the end)";
    // An offset of zero means there is no section table, which is accepted. The section headers
    // are only measured, not read; linkers usually put them last, so a lost tail shows here.
    if (header.e_shoff != 0 &&
        !within(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize, size))
        return "the file is cut short (" + std::to_string(size) +
               " bytes; its section headers run past the end)";

    std::vector<Elf64_Phdr> segments(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(segments.data()), static_cast<std::streamsize>(table)))
        return "its program headers cannot be read";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& s = segments[i];
        if (!within(s.p_offset, s.p_filesz, size))
            return "the file is cut short (" + std::to_string(size) + " bytes; segment " +
                   std::to_string(i) + " runs to byte " + std::to_string(s.p_offset + s.p_filesz) +
                   ")";
        // The other way round is normal: memory beyond the file's bytes is filled with zeros, as
        // for .bss.
        if (s.p_type == PT_LOAD && s.p_filesz > s.p_memsz)
            return "segment " + std::to_string(i) + " is larger in the file than in memory";
    }
    return std::nullopt;
}

}  // namespace lark
