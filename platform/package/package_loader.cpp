/*
 * Loading is split over two loop events. load() checks the name, records the path and posts a
 * task; finishLoad() later opens the library, checks its descriptor, builds the root and attaches
 * it. Both unload() and a failed construction hand their Package to end(), which closes the
 * context, detaches the root and closes the library last. The pending_ token ties the posted task
 * to its load, so resetting it drops the task.
 */
#include "package/package_loader.h"

#include <exception>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "core/trace.h"
#include "package/package_abi.h"
#include "package/package_path.h"

namespace lark {

// Declared in the order of their ends: the library must close last.
struct PackageLoader::Package {
    Engine* engine = nullptr;
    // Members are destroyed in reverse order: root, then context, then the library whose code both
    // may need.
    SharedLibrary library;
    std::unique_ptr<PackageContext> context;
    DisplayObjectPtr root;
};

PackageLoader::PackageLoader() = default;
PackageLoader::~PackageLoader() {
    unload();
}

DisplayObjectPtr PackageLoader::root() const {
    return package_ ? package_->root : nullptr;
}

PackageContext* PackageLoader::context() const {
    return package_ ? package_->context.get() : nullptr;
}

std::optional<std::string> PackageLoader::inspect(std::string_view key) const {
    return package_ ? package_->context->inspect(key) : std::nullopt;
}

void PackageLoader::load(std::string name) {
    unload();
    name_ = std::move(name);
    path_.clear();
    auto path = packagePath(name_);
    if (!path) {
        debugTrace("package \"" + name_ + "\": refused: a package name is letters and digits");
        return;
    }
    Engine* engine = Engine::current();
    if (!engine) {
        debugTrace("package " + name_ + ": no engine to load into");
        return;
    }
    path_ = *path;
    state_ = State::Loading;
    // A new token for each load: the task of an earlier one is guarded by a token that unload()
    // has already dropped.
    pending_ = std::make_shared<const int>(0);
    engine->post(Slot<>("package-load", pending_, [this] { finishLoad(); }));
}

void PackageLoader::finishLoad() {
    pending_.reset();
    // Stays Empty until the package is complete, so a failing return has no state to undo.
    state_ = State::Empty;
    auto fail = [this](const std::string& why) {
        debugTrace("package " + name_ + " (" + path_ + "): " + why);
    };
    // Until it moves into package_, an early return destroys this local, and the library's
    // destructor closes it.
    auto package = std::make_unique<Package>();
    package->engine = Engine::current();
    std::string error;
    package->library = SharedLibrary::open(path_, error);
    if (!package->library) return fail(error);
    auto entry = reinterpret_cast<PackageEntry>(package->library.symbol(kPackageEntryPoint));
    if (!entry) return fail(std::string("no entry point ") + kPackageEntryPoint);
    const PackageDescriptor* descriptor = entry(kPackageAbiVersion);
    if (!descriptor)
        return fail("the package refuses host version " + std::to_string(kPackageAbiVersion));
    if (descriptor->abiVersion != kPackageAbiVersion || !descriptor->create)
        return fail("built for version " + std::to_string(descriptor->abiVersion) +
                    ", the host is version " + std::to_string(kPackageAbiVersion));
    package->context = std::make_unique<PackageContext>(*package->engine, name_);
    std::string why;
    try {
        package->root = descriptor->create(*package->context);
        if (package->root) {
            addChild(package->root);
            MovieClip::runFrameOneScripts(package->root);
        } else {
            why = "made no root";
        }
    } catch (const std::exception& e) {
        why = e.what();  // copied: the exception's code leaves with the library
    } catch (...) {
        why = "an unknown exception";
    }
    // Outside the catch blocks, so the exception object is already destroyed when end() closes the
    // library.
    if (!why.empty()) {
        end(std::move(package));
        return fail("construction failed: " + why);
    }
    package_ = std::move(package);
    state_ = State::Loaded;
    // Runs last, so the handler already sees Loaded and can use root() and inspect().
    onComplete_(*this);
}

void PackageLoader::unload() {
    pending_.reset();
    state_ = State::Empty;
    // The move empties package_ before end() starts, so root() and context() give null throughout
    // the teardown.
    end(std::move(package_));
}

void PackageLoader::end(std::unique_ptr<Package> package) {
    if (!package) return;
    Engine& engine = *package->engine;
    if (package->context) package->context->close();
    if (package->root) {
        engine.pointer().forget(package->root.get());
        if (Container* parent = package->root->parent()) parent->removeChild(package->root.get());
    }
    bool stillHeld = false;
    {
        // Scoped: even a weak reference must be gone before the library closes,
        // since the object's control block may have been made by package code.
        std::weak_ptr<DisplayObject> watch = package->root;
        package->root.reset();
        engine.sweep();
        stillHeld = !watch.expired();
    }
    if (stillHeld) {
        // Closing now would leave live objects whose code is unmapped.
        debugTrace("package " + name_ + ": objects still held after unload; library kept loaded");
        package->library.abandon();
        // Leaks the whole Package on purpose: its destructors would free the context that
        // surviving objects may still use.
        static_cast<void>(package.release());
        return;
    }
    package->context.reset();
    package->library.close();
}

}  // namespace lark
