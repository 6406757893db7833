// The game-select menu `gameMc`: three game buttons on frame 2, and on frames
// 3 to 5 one game view each, where a package loader in the holder `m1` loads
// one game package straight into play and the home button unloads it again.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/movie_clip.h"
#include "package/package_loader.h"

namespace larkmoor {

class Symbol3_1 : public lark::MovieClip {
  public:
    Symbol3_1(std::shared_ptr<const lark::Symbol> symbol, std::array<std::string, 3> packages);
    ~Symbol3_1() override;
    void constructed() override;

    // Click handlers of the game buttons b1, b2, b3.
    void Firstload(const lark::Event& event);
    void Secondload(const lark::Event& event);
    void Thirdload(const lark::Event& event);
    // Their load steps.
    void loader1();
    void loader2();
    void loader3();
    // The completion of a package load.
    void loading(lark::PackageLoader& loader);
    // The home button's step on each game view.
    void homefun1(const lark::Event& event);
    void homefun2(const lark::Event& event);
    void homefun3(const lark::Event& event);

    // Unloads whatever is loaded or loading at once (the app is closing); call
    // it between loop events.
    void unloadAll();

    // One package loader per game view; empty when dropped.
    lark::PackageLoaderPtr myLoader, my2ndLoader, my3rdLoader;

  private:
    struct View;
    static const std::array<View, 3>& views();
    void startHandler();
    void viewHandler(int view);
    void loadStep(int view);
    void homeStep(int view);
    void retire(lark::PackageLoaderPtr loader);
    void finishRetired();

    std::array<std::string, 3> packages_;
    // Loaders taken off their views whose libraries close as the next loop
    // event, once the event that dropped them is over: its dispatch may still
    // hold copies of the package's listeners, whose code lies in the library.
    std::vector<lark::PackageLoaderPtr> retired_;
};

}  // namespace larkmoor
