// larkmoor-bench: every case side by side in one run, then one table of the
// figures beside their goals. `larkmoor-bench render assets store program`
// runs only the subjects named.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "cases.h"

namespace {

struct Subject {
    const char* name;
    void (*run)(lark::bench::Table&);
};

constexpr Subject kSubjects[] = {{"render", lark::bench::renderCases},
                                 {"assets", lark::bench::assetCases},
                                 {"store", lark::bench::storeCases},
                                 {"program", lark::bench::programCases}};

bool chosen(const char* name, int argc, char** argv) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The games keep their saves under the user's data folder: the bench's go
    // to a folder of its own.
    std::string data = (std::filesystem::temp_directory_path() / "larkmoor-bench-data-XXXXXX");
    if (!mkdtemp(data.data())) return 1;
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    lark::bench::Table table;
    int status = 0;
    for (const Subject& s : kSubjects) {
        if (!chosen(s.name, argc, argv)) continue;
        std::printf("%s...\n", s.name);
        std::fflush(stdout);
        try {
            s.run(table);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "larkmoor-bench: %s: %s\n", s.name, e.what());
            status = 1;
        }
    }
    table.print();
    std::filesystem::remove_all(data);
    return status;
}
