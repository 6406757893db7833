// The asset loader on any bytes as one of a package's files: it never
// crashes, and a package that does not load says why. The first byte picks
// what the rest stands for: a library file, or a sound the library names (so
// the sound decoders get hostile headers too).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    lark::AssetBundle bundle;
    bundle.name = "fuzz";
    std::vector<std::uint8_t> body(data + 1, data + size);
    auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    switch (data[0] % 3) {
        case 0:
            bundle.files.push_back({"library.json", std::move(body)});
            break;
        default: {
            const std::string sound = data[0] % 3 == 1 ? "sounds/s.ogg" : "sounds/s.wav";
            bundle.files.push_back(
                {"library.json", text("{\"sounds\": {\"s\": \"" + sound + "\"}}")});
            bundle.files.push_back({sound, std::move(body)});
            break;
        }
    }
    auto result = lark::loadAssets({bundle});
    if (!result.ok() && result.errors.empty()) std::abort();
    return 0;
}
