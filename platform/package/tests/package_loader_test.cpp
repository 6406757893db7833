// Game packages loaded from real libraries beside this test program: the load
// completes on a later loop event with the root attached, unloading ends all
// the package armed and unmaps its library, and bad packages are refused.
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>

#include <cstdlib>
#include <filesystem>

#include "core/engine.h"
#include "core/movie_clip.h"
#include "core/tests/trace_capture.h"
#include "package/package_abi.h"
#include "package/package_loader.h"
#include "package/package_path.h"
#include "sound/recording_backend.h"

namespace lark {
namespace {

// Fixture with a loader on the engine's stage, whose completion handler counts its runs and notes
// what a host could see at that moment. Tests start a load, let the engine advance so that the
// posted task can finish it, then look at the loader, the captured traces and whether the library
// file is still mapped.
class Packages : public ::testing::Test {
  protected:
    void SetUp() override {
        oldBackend_ = setSoundBackend(sound);
        engine.stage().addChild(loader);
        loader->setOnComplete(
            PackageLoader::Completion::unguarded("done", [this](PackageLoader& done) {
                ++completions;
                // What the launcher relies on when its completion runs.
                seenAtCompletion = done.root() && done.root()->onStage()
                                       ? done.inspect("frameOneRuns").value_or("no answer")
                                       : "no root on stage";
            }));
    }
    void TearDown() override {
        // Unloads while the engine and the recording backend are still in place, since ending a
        // package stops its sounds and touches the pointer and the stage.
        loader->unload();
        setSoundBackend(oldBackend_);
    }

    static std::string libraryOf(const std::string& name) {
        return executableDirectory() + "/" + name + ".so";
    }
    int tracesWith(std::string_view part) const { return capture.count(part); }
    // Zero milliseconds is enough: the load finishes in a posted task, which waits for the next
    // loop event and not for time to pass.
    bool loadNow(const std::string& name) {
        loader->load(name);
        engine.advance(0);
        return loader->state() == PackageLoader::State::Loaded;
    }
    // Walks from the root through gamecontainer to gameMc and gives null if a step is missing. The
    // result is a strong reference into the package, so it must be gone before an unload.
    MovieClipPtr scenes() const {
        auto root = std::dynamic_pointer_cast<Container>(loader->root());
        auto container = root ? root->child<Container>("gamecontainer") : nullptr;
        return container ? container->child<MovieClip>("gameMc") : nullptr;
    }

    Engine engine;
    std::shared_ptr<RecordingSoundBackend> sound = std::make_shared<RecordingSoundBackend>();
    PackageLoaderPtr loader = std::make_shared<PackageLoader>();
    testing::TraceCapture capture;
    std::vector<std::string>& traces = capture.lines;
    int completions = 0;
    // The package's own frameOneRuns answer, "no answer" when it gives none, or "no root on stage"
    // when the root was not attached in time.
    std::string seenAtCompletion;

  private:
    std::shared_ptr<SoundBackend> oldBackend_;
};

TEST_F(Packages, LoadCompletesLaterWithTheRootAttachedAndItsNamesReachable) {
    loader->load("PkgBasic");
    EXPECT_EQ(loader->state(), PackageLoader::State::Loading);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loader->root(), nullptr);

    engine.advance(0);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(seenAtCompletion, "1");  // constructed, frame-1 script run, on the stage
    EXPECT_EQ(loader->root()->parent(), loader.get());
    // A local of the test body, so it is released before TearDown unloads the package.
    auto gameMc = scenes();
    ASSERT_NE(gameMc, nullptr);
    EXPECT_NE(gameMc->getChildByName("Fbmc"), nullptr);
    EXPECT_TRUE(SharedLibrary::isLoaded(libraryOf("PkgBasic")));

    EXPECT_EQ(loader->inspect("label"), "add");
    // Moving the clip changes the next answer from "add" to "game": the inspector reads the live
    // state, not a value saved at load.
    EXPECT_TRUE(gameMc->gotoAndStop("game"));
    EXPECT_EQ(loader->inspect("label"), "game");
    EXPECT_EQ(loader->inspect("no such key"), std::nullopt);
    // Another second of loop time shows that the completion does not repeat.
    engine.advance(1000);
    EXPECT_EQ(completions, 1);
}

// Abandons a load in three ways: by unload(), by destroying the loader and by starting another
// load. Of the four loads begun here only the last may complete, so the shared counter ends at 1.
TEST_F(Packages, AnAbandonedLoadNeverCompletes) {
    loader->load("PkgBasic");
    loader->unload();
    engine.advance(1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loader->state(), PackageLoader::State::Empty);
    EXPECT_FALSE(SharedLibrary::isLoaded(libraryOf("PkgBasic")));

    // A loader dropped while loading, and a load replaced by another.
    auto dropped = std::make_shared<PackageLoader>();
    dropped->setOnComplete(
        PackageLoader::Completion::unguarded("dropped", [this](PackageLoader&) { ++completions; }));
    dropped->load("PkgBasic");
    // Drops the last reference while the task is still queued. The task holds a bare pointer to
    // the loader, so only the token reset by the destructor keeps it from running on a dead
    // object.
    dropped.reset();
    loader->load("PkgBusy");
    loader->load("PkgBasic");
    engine.advance(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loader->packageName(), "PkgBasic");
    EXPECT_FALSE(SharedLibrary::isLoaded(libraryOf("PkgBusy")));
}

// First shows that each kind of armed thing really runs, then unloads in the middle of a press and
// repeats the input to show that nothing is left.
TEST_F(Packages, UnloadEndsEverythingThePackageArmedAndUnmapsIt) {
    ASSERT_TRUE(loadNow("PkgBusy"));
    auto root = std::dynamic_pointer_cast<Container>(loader->root());
    auto handle = root->getChildByName("handle");
    engine.pointer().move({400, 300});  // the package drags its handle
    EXPECT_EQ(handle->x(), 400);
    engine.advance(300);
    engine.pointer().down();
    engine.pointer().up();
    engine.advance(0);
    // Without this proof of life, the silence after the unload would prove nothing.
    for (const char* what :
         {"interval", "frame", "stage frame", "timeline", "stage press", "task", "stage release"})
        EXPECT_GT(tracesWith(std::string("PkgBusy: ") + what), 0) << what;
    EXPECT_EQ(sound->playing(), std::vector<std::string>{"loop"});
    EXPECT_EQ(engine.pointer().hovered(), handle);

    engine.pointer().down();  // held on the handle, with a task posted by the press
    handle.reset();           // no reference into a package may outlive its unload
    root.reset();
    loader->unload();

    // Also shows that no reference was left behind: with the root still held, end() would have
    // kept the library mapped.
    EXPECT_FALSE(SharedLibrary::isLoaded(libraryOf("PkgBusy")));
    EXPECT_TRUE(sound->playing().empty());
    EXPECT_EQ(engine.pointer().dragged(), nullptr);
    EXPECT_EQ(engine.pointer().hovered(), nullptr);
    EXPECT_EQ(engine.tweens().count(), 0u);
    // Forgets the traces from before the unload, so any PkgBusy line from here on comes from
    // something that survived.
    traces.clear();
    engine.pointer().up();
    engine.pointer().move({10, 10});
    engine.pointer().down();
    engine.pointer().up();
    engine.pointer().leave();
    engine.setActive(false);
    // Twenty seconds, long enough for a leftover timer, tween or frame listener to speak up.
    engine.advance(20000);
    EXPECT_EQ(tracesWith("PkgBusy"), 0);
}

TEST_F(Packages, LoadUnloadLoadGivesAFreshPackage) {
    ASSERT_TRUE(loadNow("PkgBasic"));
    // Leaves two marks on the first package, a moved label and a value on its root; the second
    // load must show neither.
    scenes()->gotoAndStop("game");
    loader->root()->setValue("played", true);
    loader->unload();
    // The unmapping matters for freshness: a library that stayed mapped would keep its static data
    // for the next load.
    EXPECT_FALSE(SharedLibrary::isLoaded(libraryOf("PkgBasic")));
    EXPECT_EQ(loader->numChildren(), 0);

    ASSERT_TRUE(loadNow("PkgBasic"));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(loader->root()->hasValue("played"));
    EXPECT_EQ(loader->inspect("label"), "add");
    EXPECT_EQ(loader->inspect("frameOneRuns"), "1");
    EXPECT_EQ(loader->numChildren(), 1);
}

// Covers files that cannot be opened, libraries that open but are turned down or fail to
// construct, and names refused before a path is made. Each must leave the loader empty and trace
// its reason exactly once.
TEST_F(Packages, BadPackagesAreRefusedWithATraceAndTheHostGoesOn) {
    struct Case {
        std::string name;
        std::string because;
    };
    const std::vector<Case> cases = {
        {"PkgMissing", "No such file"},
        {"PkgGarbage", "PkgGarbage.so"},
        {"PkgFolder", "PkgFolder.so"},
        {"PkgNoEntry", "no entry point"},
        {"PkgBadVersion", "built for version 2, the host is version 1"},
        {"PkgThrows", "construction failed: broken on purpose"},
        {"../PkgBasic", "refused"},
        {"PkgBasic.so", "refused"},
        {"Pkg Basic", "refused"},
        {"", "refused"},
    };
    for (const auto& c : cases) {
        traces.clear();
        loader->load(c.name);
        // A refused name has already failed inside load(); the other cases fail only when the
        // posted task runs here.
        engine.advance(100);
        // A press and a release would wake a stage listener left behind by PkgThrows, which arms
        // things before it fails.
        engine.pointer().down();
        engine.pointer().up();
        EXPECT_EQ(completions, 0) << c.name;
        EXPECT_EQ(loader->state(), PackageLoader::State::Empty) << c.name;
        EXPECT_EQ(loader->root(), nullptr) << c.name;
        EXPECT_EQ(tracesWith(c.because), 1) << c.name;
        EXPECT_EQ(tracesWith("PkgThrows: "), 0) << c.name;  // nothing it armed survives
        // A refused name has no library of its own: "../PkgBasic" would point outside the
        // directory.
        if (isPackageName(c.name)) {
            EXPECT_FALSE(SharedLibrary::isLoaded(libraryOf(c.name))) << c.name;
        }
    }
    // After ten refusals the same loader must still take a good package.
    EXPECT_TRUE(loadNow("PkgBasic"));
}

// A library cut short, or with a header for something else, is refused before
// the dynamic loader maps it (where a read past its end is a bus error).
TEST_F(Packages, DamagedLibrariesAreRefusedBeforeTheyAreMapped) {
    namespace fs = std::filesystem;
    std::ifstream in(libraryOf("PkgBasic"), std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    // The longest fixed cut is 64 KiB; a library no larger than that would be copied whole and
    // load normally.
    ASSERT_GT(whole.size(), 64u * 1024);
    // Takes the bytes by value, so each case damages its own copy and the original stays whole.
    auto damaged = [&](std::string bytes, int at, char to) {
        if (at >= 0) bytes[at] = to;
        return bytes;
    };
    // The cuts run from 1024 bytes to all but the last byte. 40 bytes is less than the 64 of a
    // 64-bit ELF header, so that case fails earlier, with its own message. Offset 18 lies in the
    // header's machine field and offset 4 is its class byte, so those two files have full length
    // and only a wrong header.
    const struct {
        std::string name;
        std::string bytes;
        std::string because;
    } cases[] = {
        {"PkgCut1k", whole.substr(0, 1024), "cut short"},
        {"PkgCut4k", whole.substr(0, 4096), "cut short"},
        {"PkgCut16k", whole.substr(0, 16 * 1024), "cut short"},
        {"PkgCut64k", whole.substr(0, 64 * 1024), "cut short"},
        {"PkgCutLast", whole.substr(0, whole.size() - 1), "cut short"},
        {"PkgCutHeader", whole.substr(0, 40), "too short for an ELF header"},
        {"PkgOtherMachine", damaged(whole, 18, 0x28), "another machine"},
        {"Pkg32Bit", damaged(whole, 4, ELFCLASS32), "another kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = libraryOf(c.name);
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the load reads them.
        std::ofstream(file, std::ios::binary) << c.bytes;
        traces.clear();
        loader->load(c.name);
        engine.advance(100);
        fs::remove(file);
        EXPECT_EQ(loader->state(), PackageLoader::State::Empty);
        EXPECT_EQ(tracesWith(c.because), 1) << (traces.empty() ? "" : traces[0]);
        EXPECT_FALSE(SharedLibrary::isLoaded(file));
    }
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(loadNow("PkgBasic"));
}

// Calls the entry point without a loader. The library answers its own version with a descriptor
// and the next one with null, which is the case finishLoad() reports as a refusal of the host
// version.
TEST_F(Packages, APackageRefusesAnotherHostVersion) {
    std::string error;
    auto library = SharedLibrary::open(libraryOf("PkgBasic"), error);
    ASSERT_TRUE(library) << error;
    auto entry = reinterpret_cast<PackageEntry>(library.symbol(kPackageEntryPoint));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry(kPackageAbiVersion), nullptr);
    EXPECT_EQ(entry(kPackageAbiVersion)->abiVersion, kPackageAbiVersion);
    EXPECT_EQ(entry(kPackageAbiVersion + 1), nullptr);
}

TEST_F(Packages, OnlyTheExecutablesDirectoryIsSearched) {
    auto elsewhere = std::filesystem::temp_directory_path() / "lark-package-elsewhere";
    std::filesystem::create_directories(elsewhere);
    // An exact copy of a package that loads, so only its place can make the load fail.
    std::filesystem::copy_file(libraryOf("PkgBasic"), elsewhere / "PkgElsewhere.so",
                               std::filesystem::copy_options::overwrite_existing);
    auto here = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);
    setenv("LD_LIBRARY_PATH", elsewhere.c_str(), 1);
    loader->load("PkgElsewhere");
    engine.advance(100);
    // Leaves the directory before removing it, so the process is not left with a current directory
    // that no longer exists.
    std::filesystem::current_path(here);
    unsetenv("LD_LIBRARY_PATH");
    std::filesystem::remove_all(elsewhere);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tracesWith("PkgElsewhere"), 1);
}

TEST(PackageNames, LettersAndDigitsOnly) {
    for (const char* good : {"G1", "G2", "Tallowick", "x"})
        EXPECT_TRUE(isPackageName(good)) << good;
    // Each entry breaks the rule in one place: punctuation, a path part, a suffix, a space, a
    // trailing newline, a letter outside ASCII, or no character at all.
    for (const char* bad : {"", "G-1", "G_1", "../G1", "G1.so", "/G1", "G 1", "G1\n", "é"})
        EXPECT_FALSE(isPackageName(bad)) << bad;
}

}  // namespace
}  // namespace lark
