// Scenario scripts: one command a line, '#' starting a comment, every line
// checked against a command table before anything runs, so a typo fails at
// its line number instead of halfway through a play-through.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// A failure tied to a line of a scenario (0: the scenario as a whole).
class ScenarioError : public std::runtime_error {
  public:
    ScenarioError(int line, const std::string& message)
        : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

enum class ArgKind {
    Word,       // one token
    Number,     // a number >= 0
    OptNumber,  // an optional number >= 0, last
    Count,      // an integer >= 0
    Frame,      // an integer >= 1
    Frames,     // zero or more integers >= 1, last
    Bool,       // true or false
    Text,       // one double-quoted text (with \" and \\ escapes) or one bare token
    Regex,      // the rest of the line: a valid ECMAScript regular expression
    Json,       // the rest of the line: one JSON value
    Rest,       // the rest of the line, not empty
};

struct CommandForm {
    std::string_view name;   // one word, or two ("expect frame")
    std::string_view usage;  // the arguments as a reader sees them: "NAME F"
    std::vector<ArgKind> args;
};

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;  // unquoted; absent optional arguments left out
};

struct Script {
    enum class Target { Unnamed, Package, Launcher };
    Target target = Target::Unnamed;
    std::string package;  // for Target::Package: letters and digits only
    int targetLine = 0;   // the line that named the target
    std::vector<Command> commands;
};

// Parses a scenario against `forms`. A first command `package NAME` or
// `launcher` names what to run; anywhere else they are errors. Throws
// ScenarioError with the line number.
Script parseScript(std::string_view text, std::span<const CommandForm> forms);
// Reads and parses a file; a missing or unreadable file is a ScenarioError at line 0.
Script loadScript(const std::filesystem::path& file, std::span<const CommandForm> forms);

}  // namespace lark
