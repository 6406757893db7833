// larkmoor-assets: checks a package's asset folders and prints every error, or
// writes the source that embeds them into the package (used by the build).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/loader.h"
#include "assets/tool/embed_source.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: larkmoor-assets check DIR [DIR...]\n"
    "         validates the asset folders of one package (merged) and prints every error\n"
    "       larkmoor-assets embed OUT.cpp DIR [DIR...]\n"
    "         writes the C++ source that embeds the folders into a package\n";

// Goes to the error stream, which keeps standard output for results. The last line counts the
// errors: "1 error", but "2 errors".
void printErrors(const std::vector<lark::AssetError>& errors) {
    for (const auto& e : errors)
        std::cerr << e.text() << "\n";
    std::cerr << errors.size() << (errors.size() == 1 ? " error\n" : " errors\n");
}

// The folders are loaded together as one package, so a symbol in one may place a symbol from
// another.
int check(const std::vector<fs::path>& dirs) {
    lark::LoadResult result = lark::loadAssetFolders(dirs);
    if (!result.ok()) {
        printErrors(result.errors);
        return 1;
    }
    std::cout << result.package->symbols.classNames().size() << " symbols, "
              << result.package->sounds.names().size() << " sounds: ok\n";
    return 0;
}

int embed(const fs::path& out, const std::vector<fs::path>& dirs) {
    std::vector<lark::AssetError> errors;
    std::vector<lark::AssetBundle> bundles;
    // Reads on after a bad folder, so that one run lists the errors of all of them; nothing is
    // written if there is one.
    for (const auto& dir : dirs)
        bundles.push_back(lark::readAssetFolder(dir, errors));
    if (!errors.empty()) {
        printErrors(errors);
        return 1;
    }
    // Written aside and moved into place, so a failed run leaves no half file.
    fs::path partial = out;
    // The suffix is added to the full output path, so both names lie in the same directory and the
    // move is a plain rename.
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary);
        lark::writeEmbeddedSource(bundles, file);
        if (!file.good()) {
            std::cerr << partial.string() << ": cannot be written\n";
            return 1;
        }
    }
    std::error_code ec;
    // The stream's block has ended, so the file is closed by now. The error code overload reports
    // a failure here instead of throwing.
    fs::rename(partial, out, ec);
    if (ec) {
        std::cerr << out.string() << ": cannot be written: " << ec.message() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// The exit status is 0 for success or requested help, 1 for errors in the assets or the output,
// and 2 for a wrong command line.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kUsage;
        return 0;
    }
    // The least sizes count the command itself: "check" needs one folder, "embed" an output file
    // and one folder.
    if (args.size() >= 2 && args[0] == "check") return check({args.begin() + 1, args.end()});
    if (args.size() >= 3 && args[0] == "embed")
        return embed(args[1], {args.begin() + 2, args.end()});
    std::cerr << kUsage;
    return 2;
}
