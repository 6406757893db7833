// A store file of any bytes: opening it never crashes, and a write that
// returned true reads back after the store is opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/trace.h"
#include "store/store.h"

namespace {

namespace fs = std::filesystem;

// One scratch folder for the whole run, emptied before each input.
const fs::path& scratch() {
    static const fs::path dir = [] {
        // ./dev fuzz points TMPDIR at a memory file system where it can, as
        // every write is synced, and removes it afterwards (libFuzzer ends
        // without running exit handlers).
        fs::path base = fs::temp_directory_path();
        std::string pattern = (base / "larkmoor-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        lark::setTraceSink([](std::string_view) {});
        return fs::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = scratch();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        fs::remove_all(entry.path(), ec);
    const auto file = dir / "EPISODE1.sqlite";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    const lark::StoreValue record = lark::StoreValue::List{true, true, 7, "i7"};
    bool wrote = false, cleared = false;
    {
        lark::Store store(file);
        (void)store.keys();
        (void)store.read("saved");
        wrote = store.write("inven1", record) && store.write("saved", "saved");
        if (!wrote) return 0;
        if (store.read("inven1") != record) std::abort();
        cleared = size % 7 == 0 && store.clear() && store.write("saved", "saved");
    }
    lark::Store reopened(file);
    if (reopened.read("saved") != lark::StoreValue("saved")) std::abort();
    if (!cleared && reopened.read("inven1") != record) std::abort();
    if (cleared && reopened.read("inven1")) std::abort();
    return 0;
}
