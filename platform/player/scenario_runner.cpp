/*
 * Carries out the commands of a parsed scenario against a host. One table pairs each command's
 * form with its handler; commands() gives the forms to the script reader and run() looks up the
 * handler by name. Handlers act through the host's engine and pointer or compare what the host
 * reports, and throw CommandFailed when something does not hold. run() turns that into a
 * ScenarioError with the command's line, which ends the scenario. The engine is asked of the host
 * anew in each handler, since a restart may replace it. The only state kept between commands here
 * is how many sounds have been checked.
 */
#include "player/scenario_runner.h"

#include <algorithm>

#include "player/inventory_driver.h"
#include "player/name_lookup.h"
#include "player/pattern.h"
#include "player/pointer_aim.h"

namespace lark {

namespace {

using A = ArgKind;

// What a script may write for a command, next to the member function that carries it out.
struct Entry {
    CommandForm form;
    ScenarioRunner::Handler handler;
};

}  // namespace

struct RunnerTable {
    static const std::vector<Entry>& entries();
};

const std::vector<Entry>& RunnerTable::entries() {
    using R = ScenarioRunner;
    // Built on the first call and shared by commands() and run(). The handlers index c.args by the
    // kinds listed here without checking the count, so a form and its handler must change
    // together. "expect store-of" reads args[2] because three kinds are listed, while an OptNumber
    // may be absent, which is why waitLabel() looks at the size first.
    static const std::vector<Entry> entries = {
        {{"wait", "MS", {A::Number}}, &R::wait},
        {{"wait-label", "L [MS]", {A::Word, A::OptNumber}}, &R::waitLabel},
        {{"click", "NAME", {A::Word}}, &R::click},
        {{"press", "NAME", {A::Word}}, &R::press},
        {{"release", "", {}}, &R::release},
        {{"drag-item", "K NAME", {A::Frame, A::Word}}, &R::dragItem},
        {{"open-item", "K", {A::Frame}}, &R::openItem},
        {{"scroll", "F (0 to 1)", {A::Number}}, &R::scroll},
        {{"wheel", "NAME down|up N", {A::Word, A::Word, A::Number}}, &R::wheel},
        {{"move", "X Y", {A::Number, A::Number}}, &R::move},
        {{"down", "", {}}, &R::down},
        {{"up", "", {}}, &R::up},
        {{"leave", "", {}}, &R::leave},
        {{"deactivate", "", {}}, &R::deactivate},
        {{"activate", "", {}}, &R::activate},
        {{"restart", "", {}}, &R::restart},
        {{"expect label", "L", {A::Word}}, &R::expectLabel},
        {{"expect key", "K V", {A::Word, A::Text}}, &R::expectKey},
        {{"expect store", "K JSON", {A::Word, A::Json}}, &R::expectStore},
        {{"expect no-store", "K", {A::Word}}, &R::expectNoStore},
        {{"expect frame", "NAME F", {A::Word, A::Frame}}, &R::expectFrame},
        {{"expect visible", "NAME true|false", {A::Word, A::Bool}}, &R::expectVisible},
        {{"expect text", "NAME \"TEXT\"", {A::Word, A::Text}}, &R::expectText},
        {{"expect inventory", "[K1 K2 ...]", {A::Frames}}, &R::expectInventory},
        {{"expect page", "URL", {A::Word}}, &R::expectPage},
        {{"expect page-match", "REGEX", {A::Regex}}, &R::expectPageMatch},
        {{"expect pages", "N", {A::Count}}, &R::expectPages},
        {{"expect sound", "NAME", {A::Word}}, &R::expectSound},
        {{"expect banners", "N", {A::Count}}, &R::expectBanners},
        {{"screenshot", "FILE", {A::Rest}}, &R::screenshot},
        // A launcher run's.
        {{"ad-network", "unsupported|simulated [MS]|refusing", {A::Word, A::OptNumber}},
         &R::adNetwork},
        {{"stall", "MS", {A::Number}}, &R::stall},
        {{"expect package", "G1|G2|G3|none", {A::Word}}, &R::expectPackage},
        {{"expect store-of", "G K JSON", {A::Word, A::Word, A::Json}}, &R::expectStoreOf},
        {{"expect no-store-of", "G K", {A::Word, A::Word}}, &R::expectNoStoreOf},
        {{"expect launcher-count", "N", {A::Count}}, &R::expectLauncherCount},
        {{"expect ad-calls", "OP N", {A::Word, A::Count}}, &R::expectAdCalls},
        {{"expect ad-shown", "N", {A::Count}}, &R::expectAdShown},
        {{"expect idle", "keep-awake|normal", {A::Word}}, &R::expectIdle},
        {{"expect trace", "TEXT", {A::Text}}, &R::expectTrace},
    };
    return entries;
}

namespace {

const std::vector<Entry>& table() {
    return RunnerTable::entries();
}

double number(const std::string& s) {
    return std::stod(s);
}
// A number too large for an int throws std::out_of_range, which run() reports against the
// command's line.
int whole(const std::string& s) {
    return std::stoi(s);
}

// JSON equality that keeps integers and reals apart, as the save store does.
bool sameValue(const nlohmann::json& a, const nlohmann::json& b) {
    // The library's own == finds 1 equal to 1.0, so the kinds are compared first; signed and
    // unsigned integers still compare by value.
    if (a.is_number() && b.is_number()) return a.is_number_float() == b.is_number_float() && a == b;
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        // Elements go through this function again, so [1, 2] and [1.0, 2] differ too.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

std::string inQuotes(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace

std::span<const CommandForm> ScenarioRunner::commands() {
    // The span returned points into this vector, so it is static and never changed once filled.
    static const std::vector<CommandForm> forms = [] {
        std::vector<CommandForm> out;
        for (const auto& e : table())
            out.push_back(e.form);
        return out;
    }();
    return forms;
}

// The first command that fails throws out of the loop, and the ones after it do not run.
void ScenarioRunner::run(const Script& script) {
    for (const auto& c : script.commands)
        run(c);
}

// Runs one command and gives each failure its line. afterCommand() is called only when the handler
// succeeded, and inside the try, so an error it throws is charged to the command just carried out.
void ScenarioRunner::run(const Command& command) {
    for (const auto& e : table()) {
        // The whole name has to match; "expect label" is one name, not a command with a
        // sub-command.
        if (e.form.name != command.name) continue;
        try {
            (this->*e.handler)(command);
            host_.afterCommand();
        } catch (const CommandFailed& f) {
            // CommandFailed is itself a std::exception, so it is caught first; otherwise a failed
            // expectation would read as the program throwing.
            throw ScenarioError(command.line, command.name + ": " + f.what());
        } catch (const std::exception& thrown) {
            throw ScenarioError(command.line,
                                command.name + ": the program threw: " + thrown.what());
        }
        return;
    }
    throw ScenarioError(command.line, "unknown command '" + command.name + "'");
}

// Searches the whole stage and turns a failed lookup into CommandFailed, so callers never see
// null. Commands that press or turn the wheel ask for shown objects only; the checks on frame,
// visibility and text accept hidden ones.
DisplayObjectPtr ScenarioRunner::find(const std::string& name, bool alsoHidden) {
    Lookup found =
        findObject(host_.engine().stageRef(), name, alsoHidden ? Reach::AlsoHidden : Reach::Shown);
    if (!found.object) throw CommandFailed(found.error);
    return found.object;
}

// Fails for a hidden, ambiguous or covered object before the pointer is touched.
Point ScenarioRunner::aim(const std::string& name) {
    return aimAt(host_.engine(), find(name, false));
}

void ScenarioRunner::wait(const Command& c) {
    host_.engine().advance(number(c.args[0]));
}

// Returns at once when the label is already current. The label is tested before the deadline, so
// one reached exactly at the limit still counts.
void ScenarioRunner::waitLabel(const Command& c) {
    const std::string& label = c.args[0];
    // Without a second argument the limit is 10000 ms of the engine's clock.
    double limit = c.args.size() > 1 ? number(c.args[1]) : 10000;
    Engine& engine = host_.engine();
    double deadline = engine.now() + limit;
    // One due instant at a time, so the wait ends on the event that reached the label.
    while (host_.currentLabel() != label) {
        if (engine.now() >= deadline)
            throw CommandFailed("the label is still " + inQuotes(host_.currentLabel()) + " after " +
                                formatNumber(limit) + " ms");
        // Advances to the next due instant or the deadline, whichever is nearer. At 100 with
        // something due at 130 and a deadline of 10100 the step is 30; if nothing is due until
        // 20000 it is 10000, and the next pass fails. An instant already past gives a step of 0,
        // not a negative one.
        engine.advance(std::max(0.0, std::min(engine.nextDue(), deadline) - engine.now()));
    }
}

void ScenarioRunner::click(const Command& c) {
    Point p = aim(c.args[0]);
    Pointer& pointer = host_.engine().pointer();
    // The pointer is moved there first, so the object sees it arrive before the button goes down.
    pointer.move(p);
    pointer.down();
    pointer.up();
}

// Leaves the button down, so moves that follow act as a drag until "release" or "up".
void ScenarioRunner::press(const Command& c) {
    Point p = aim(c.args[0]);
    host_.engine().pointer().downAt(p);
}

void ScenarioRunner::release(const Command&) {
    host_.engine().pointer().up();
}

void ScenarioRunner::dragItem(const Command& c) {
    // The driver is made for this one command and keeps nothing for the next.
    InventoryDriver(host_).dragItem(whole(c.args[0]), c.args[1]);
}

void ScenarioRunner::openItem(const Command& c) {
    InventoryDriver(host_).openItem(whole(c.args[0]));
}

void ScenarioRunner::scroll(const Command& c) {
    double f = number(c.args[0]);
    if (f > 1) throw CommandFailed("a scroll position is a fraction from 0 to 1");
    InventoryDriver(host_).scrollTo(f);
}

void ScenarioRunner::wheel(const Command& c) {
    const std::string& way = c.args[1];
    // Tested before the pointer moves, so a misspelt direction changes nothing.
    if (way != "down" && way != "up") throw CommandFailed("the wheel turns down or up");
    Pointer& pointer = host_.engine().pointer();
    pointer.move(aim(c.args[0]));
    // Down is positive and up negative: "wheel NAME up 3" passes -3.
    pointer.wheel(way == "down" ? number(c.args[2]) : -number(c.args[2]));
}

// Takes the coordinates as given, with no lookup and no test of what lies there.
void ScenarioRunner::move(const Command& c) {
    host_.engine().pointer().move({number(c.args[0]), number(c.args[1])});
}

// Presses wherever the pointer already is, without the check in aim() that a certain object takes
// the hit.
void ScenarioRunner::down(const Command&) {
    host_.engine().pointer().down();
}
void ScenarioRunner::up(const Command&) {
    host_.engine().pointer().up();
}
void ScenarioRunner::leave(const Command&) {
    host_.engine().pointer().leave();
}
void ScenarioRunner::deactivate(const Command&) {
    host_.engine().setActive(false);
}
void ScenarioRunner::activate(const Command&) {
    host_.engine().setActive(true);
}
void ScenarioRunner::restart(const Command&) {
    host_.restart();
}

void ScenarioRunner::expectLabel(const Command& c) {
    std::string label = host_.currentLabel();
    if (label != c.args[0]) throw CommandFailed("the label is " + inQuotes(label));
}

// A key the game does not know fails with its own message, so a misspelt key is not mistaken for a
// wrong value.
void ScenarioRunner::expectKey(const Command& c) {
    auto v = host_.inspect(c.args[0]);
    if (!v) throw CommandFailed("the game knows no key " + inQuotes(c.args[0]));
    if (*v != c.args[1]) throw CommandFailed(c.args[0] + " is " + *v);
}

void ScenarioRunner::expectStore(const Command& c) {
    auto v = host_.storeEntry(c.args[0]);
    if (!v) throw CommandFailed("the store has no entry " + inQuotes(c.args[0]));
    // The expected text is parsed and compared by sameValue(), so an expected 1 fails against a
    // stored 1.0.
    if (!sameValue(*v, nlohmann::json::parse(c.args[1])))
        throw CommandFailed(c.args[0] + " holds " + v->dump());
}

// Only a missing entry passes; one that holds null or an empty value still fails.
void ScenarioRunner::expectNoStore(const Command& c) {
    auto v = host_.storeEntry(c.args[0]);
    if (v) throw CommandFailed(c.args[0] + " holds " + v->dump());
}

void ScenarioRunner::expectFrame(const Command& c) {
    // Hidden clips count too, so a frame can be checked before the clip is shown. The cast gives
    // null for an object that is no clip.
    auto clip = std::dynamic_pointer_cast<MovieClip>(find(c.args[0], true));
    if (!clip) throw CommandFailed(inQuotes(c.args[0]) + " is not a timeline clip");
    int frame = whole(c.args[1]);
    if (clip->currentFrame() != frame)
        throw CommandFailed(inQuotes(pathOf(*clip)) + " is on frame " +
                            std::to_string(clip->currentFrame()));
}

// Looks among hidden objects as well, or "false" could never be confirmed. The name must still
// match something: a missing object fails in find() even when false is expected. An object inside
// a hidden parent counts as hidden.
void ScenarioRunner::expectVisible(const Command& c) {
    auto object = find(c.args[0], true);
    bool expected = c.args[1] == "true";
    if (shownOnStage(*object) != expected)
        throw CommandFailed(inQuotes(pathOf(*object)) + (expected ? " is hidden" : " is shown"));
}

void ScenarioRunner::expectText(const Command& c) {
    auto field = std::dynamic_pointer_cast<TextField>(find(c.args[0], true));
    if (!field) throw CommandFailed(inQuotes(c.args[0]) + " is not a text field");
    // The text has to be equal in full, including case and spaces.
    if (field->text() != c.args[1]) throw CommandFailed("the text is \"" + field->text() + "\"");
}

void ScenarioRunner::expectInventory(const Command& c) {
    std::vector<int> expected;
    for (const auto& a : c.args)
        expected.push_back(whole(a));
    auto held = InventoryDriver(host_).heldItems();
    // Vectors compare in order, so items 1 2 do not match 2 1. With no arguments the expected list
    // is empty, and only an empty inventory passes.
    if (held == expected) return;
    std::string list;
    for (int i : held)
        list += (list.empty() ? "" : " ") + std::to_string(i);
    throw CommandFailed("the inventory holds " + (list.empty() ? std::string("nothing") : list));
}

// Shared by both page checks, which look at the latest page only; earlier ones are reached just
// through the count in expectPages().
std::string ScenarioRunner::lastPage() {
    auto pages = host_.pagesOpened();
    if (pages.empty()) throw CommandFailed("no page was opened");
    return pages.back();
}

void ScenarioRunner::expectPage(const Command& c) {
    std::string last = lastPage();
    if (last != c.args[0]) throw CommandFailed("the last page opened is " + last);
}

void ScenarioRunner::expectPageMatch(const Command& c) {
    std::string last = lastPage();
    // The pattern must cover the whole address, so one for a part of it needs ".*" on either side.
    if (!matchesWhole(last, c.args[0])) throw CommandFailed("the last page opened is " + last);
}

void ScenarioRunner::expectPages(const Command& c) {
    auto count = host_.pagesOpened().size();
    if (count != static_cast<std::size_t>(whole(c.args[0])))
        throw CommandFailed(std::to_string(count) + " pages were opened");
}

// Looks only at sounds played since the last such check. With 2 seen and 5 played it searches
// indexes 2 to 4 and then remembers 5.
void ScenarioRunner::expectSound(const Command& c) {
    auto played = host_.soundsPlayed();
    // The cap keeps the start within the list should the host report fewer sounds than before.
    std::size_t from = std::min(soundsSeen_, played.size());
    // Moved on before the search, so a single check uses up all the new sounds: after "a" and "b"
    // are played, checking for "a" leaves "b" out of the next check.
    soundsSeen_ = played.size();
    if (std::find(played.begin() + from, played.end(), c.args[0]) != played.end()) return;
    std::string list;
    for (auto it = played.begin() + from; it != played.end(); ++it)
        list += (list.empty() ? "" : ", ") + *it;
    throw CommandFailed(inQuotes(c.args[0]) +
                        " was not played since the last sound check (played: " +
                        (list.empty() ? std::string("nothing") : list) + ")");
}

void ScenarioRunner::expectBanners(const Command& c) {
    int count = host_.bannerRequests();
    if (count != whole(c.args[0]))
        throw CommandFailed(std::to_string(count) + " banners were requested");
}

void ScenarioRunner::screenshot(const Command& c) {
    host_.screenshot(c.args[0]);
}

void ScenarioRunner::adNetwork(const Command& c) {
    // Only the line is passed on; a launcher host is made from the whole script and can find the
    // command by it.
    host_.chooseAdNetwork(c.line);
}

void ScenarioRunner::stall(const Command& c) {
    host_.stall(number(c.args[0]));
}

void ScenarioRunner::expectPackage(const Command& c) {
    std::string shown = host_.loadedPackage();
    if (shown != c.args[0]) throw CommandFailed("the launcher shows " + shown);
    // "none" asks for more than an empty launcher: the package's library must be unmapped as well.
    if (shown == "none" && host_.anyPackageMapped())
        throw CommandFailed("no package is shown, yet a package's library is still mapped");
}

// Like expectStore(), but for a package named in the command, whichever one is running.
void ScenarioRunner::expectStoreOf(const Command& c) {
    auto v = host_.storeEntryOf(c.args[0], c.args[1]);
    if (!v) throw CommandFailed(c.args[0] + "'s store has no entry " + inQuotes(c.args[1]));
    if (!sameValue(*v, nlohmann::json::parse(c.args[2])))
        throw CommandFailed(c.args[0] + "'s " + c.args[1] + " holds " + v->dump());
}

void ScenarioRunner::expectNoStoreOf(const Command& c) {
    auto v = host_.storeEntryOf(c.args[0], c.args[1]);
    if (v) throw CommandFailed(c.args[0] + "'s " + c.args[1] + " holds " + v->dump());
}

void ScenarioRunner::expectLauncherCount(const Command& c) {
    int count = host_.launcherCount();
    if (count != whole(c.args[0])) throw CommandFailed("the count is " + std::to_string(count));
}

void ScenarioRunner::expectAdCalls(const Command& c) {
    int count = host_.adCalls(c.args[0]);
    // The host answers -1 for an unknown operation, so a misspelt name is told apart from one
    // called 0 times.
    if (count < 0) throw CommandFailed("no ad operation is called " + inQuotes(c.args[0]));
    if (count != whole(c.args[1]))
        throw CommandFailed(c.args[0] + " was called " + std::to_string(count) + " times");
}

void ScenarioRunner::expectAdShown(const Command& c) {
    int count = host_.adShown();
    if (count != whole(c.args[0]))
        throw CommandFailed(std::to_string(count) + " interstitials were shown");
}

void ScenarioRunner::expectIdle(const Command& c) {
    std::string mode = host_.idleMode();
    if (mode != c.args[0]) throw CommandFailed("the idle mode is " + mode);
}

void ScenarioRunner::expectTrace(const Command& c) {
    // The text may be any part of a trace, and traces from before the last command count too.
    if (!host_.traced(c.args[0])) throw CommandFailed("no debug trace holds \"" + c.args[0] + "\"");
}

}  // namespace lark
