// A display object that loads one game package into itself: the load finishes
// as a later loop event, the package's root is then attached under the loader,
// and unloading ends everything the package runs before its library is closed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/display_object.h"
#include "package/package_context.h"
#include "package/shared_library.h"

namespace lark {

class PackageLoader : public Container {
  public:
    enum class State { Empty, Loading, Loaded };
    using Completion = Slot<PackageLoader&>;

    PackageLoader();
    // Unloads whatever is loaded or loading.
    ~PackageLoader() override;

    // Starts loading the package `name` (the library "<name>.so" beside the
    // executable), replacing what this loader held. Never completes inside the
    // call. A package that cannot be loaded leaves the loader empty with a
    // debug trace and never reports completion.
    void load(std::string name);
    // Ends the package and everything it armed, then closes its library; an
    // unfinished load is abandoned and never completes. Call it from host code
    // between loop events or in a host's pointer, timer or task handler; never
    // from the package's code or during a frame tick, whose lists still refer
    // into the package. Nothing outside the package may keep a reference, even
    // a weak one, into its objects across the call; a root still held keeps the
    // library loaded for good (with a debug trace) rather than unmapping code
    // in use.
    void unload();

    // Runs once for each load that completes, after the package's root is
    // attached here and its frame-1 scripts have run.
    void setOnComplete(Completion onComplete) { onComplete_ = std::move(onComplete); }

    State state() const { return state_; }
    const std::string& packageName() const { return name_; }
    // The loaded package's root, or null.
    DisplayObjectPtr root() const;
    // The library file of the current package, or empty.
    const std::string& libraryPath() const { return path_; }
    PackageContext* context() const;
    // The package's answer about a named value, when loaded and known.
    std::optional<std::string> inspect(std::string_view key) const;

  private:
    struct Package;
    void finishLoad();
    bool construct(Package& package, std::string& error);
    void end(std::unique_ptr<Package> package);

    State state_ = State::Empty;
    std::string name_;
    std::string path_;
    std::unique_ptr<Package> package_;
    std::shared_ptr<const int> pending_;  // the load in flight; reset abandons it
    Completion onComplete_;
};

using PackageLoaderPtr = std::shared_ptr<PackageLoader>;

}  // namespace lark
