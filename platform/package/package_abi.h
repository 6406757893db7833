// The contract between the host and a game package library: one exported C
// entry point, versioned in its name and in the descriptor it returns, so that
// a host and a package built against different engines refuse each other.
//
// A package's sources define `create` and end with LARKMOOR_PACKAGE(create):
//     std::shared_ptr<lark::DisplayObject> create(lark::PackageContext& context) {
//         context.loadAssets(lark::embeddedAssets());
//         return context.library().create("Root");
//     }
// and its CMakeLists builds it with larkmoor_add_package(G1 SOURCES ...) and
// larkmoor_embed_assets(G1 assets).
#pragma once

#include <memory>

namespace lark {

class DisplayObject;
class PackageContext;

// Raised whenever anything in this header, or in what a package may reach
// through its context, changes incompatibly.
inline constexpr int kPackageAbiVersion = 1;
inline constexpr const char* kPackageEntryPoint = "larkmoor_package_v1";

struct PackageDescriptor {
    int abiVersion;  // the version the package was built against
    // Builds the package's root; everything the package arms goes through
    // `context`, which outlives every object the package makes. May throw.
    std::shared_ptr<DisplayObject> (*create)(PackageContext& context);
};

// The entry point's type: given the host's version, a descriptor, or null when
// the package refuses that host.
using PackageEntry = const PackageDescriptor* (*)(int hostAbiVersion);

}  // namespace lark

// Defines the package's entry point around its create function. Use once, in
// the package's own sources.
#define LARKMOOR_PACKAGE(createFunction)                                                   \
    extern "C" __attribute__((visibility("default"))) const ::lark::PackageDescriptor*     \
    larkmoor_package_v1(int hostAbiVersion) {                                              \
        static constexpr ::lark::PackageDescriptor kDescriptor{::lark::kPackageAbiVersion, \
                                                               &createFunction};           \
        return hostAbiVersion == ::lark::kPackageAbiVersion ? &kDescriptor : nullptr;      \
    }
