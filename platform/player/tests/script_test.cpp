// Scenario parsing: the command table, arguments checked before anything
// runs, comments and quotes, and errors that name the line.
#include <gtest/gtest.h>

#include "player/scenario_runner.h"
#include "player/scenario_script.h"

namespace lark {
namespace {

// Uses the runner's own command table, so these tests check the same names and argument rules that
// a real run does.
Script parse(std::string_view text) {
    return parseScript(text, ScenarioRunner::commands());
}

TEST(ScenarioScript, CommandsArgumentsCommentsAndQuotes) {
    Script s = parse(
        "# a walkthrough\n"
        "package G1\n"
        "\n"
        "wait-label start   # the title\n"
        "click mc_Indication.btnPlay\n"
        "expect text txtTime \"a # b \\\"c\\\"\"\n"
        "expect store inven1 [true, true, 7, \"i 7\"]  # a record\n"
        "expect page-match https://example\\.org/.*#top\n"
        "expect inventory\n"
        "expect inventory 3 5\n");
    EXPECT_EQ(s.target, Script::Target::Package);
    EXPECT_EQ(s.package, "G1");
    // Ten lines of text after the comment and the blank line are not ten commands: the package
    // line is kept in target and package, and only the steps that follow are counted.
    ASSERT_EQ(s.commands.size(), 7u);
    const Command& label = s.commands[0];
    EXPECT_EQ(label.line, 4);
    EXPECT_EQ(label.name, "wait-label");
    EXPECT_EQ(label.args, std::vector<std::string>{"start"});
    EXPECT_EQ(s.commands[1].args, std::vector<std::string>{"mc_Indication.btnPlay"});
    // "expect" and the word after it form one command name, so args starts with the object's name.
    EXPECT_EQ(s.commands[2].name, "expect text");
    // Inside quotes a # is plain text and \" gives a quote; the outer quotes are dropped.
    EXPECT_EQ(s.commands[2].args, (std::vector<std::string>{"txtTime", "a # b \"c\""}));
    // A JSON value stays as written, with its inner quotes, and only the comment after it is cut
    // off.
    EXPECT_EQ(s.commands[3].args, (std::vector<std::string>{"inven1", "[true, true, 7, \"i 7\"]"}));
    // The # here follows no space, so it belongs to the pattern and starts no comment. The
    // backslash is kept for the regular expression.
    EXPECT_EQ(s.commands[4].args, std::vector<std::string>{"https://example\\.org/.*#top"});
    // The bare form is valid and gives an empty list, which differs from naming items as the next
    // command does.
    EXPECT_TRUE(s.commands[5].args.empty());
    EXPECT_EQ(s.commands[6].args, (std::vector<std::string>{"3", "5"}));
}

TEST(ScenarioScript, LauncherAndUnnamedTargets) {
    EXPECT_EQ(parse("launcher\nwait 10\n").target, Script::Target::Launcher);
    EXPECT_EQ(parse("wait 10\n").target, Script::Target::Unnamed);
}

TEST(ScenarioScript, ErrorsNameTheLineAndTheReason) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // Every case fails while parsing, before a command could run. The lower bound depends on the
    // argument: a frame starts at 1, while a count of pages may be 0.
    const Case cases[] = {
        {"wait 1\nclik btn\n", 2, "unknown command 'clik'"},
        {"expect colour btn red\n", 1, "unknown command 'expect colour'"},
        {"click\n", 1, "click expects NAME"},
        {"click a b\n", 1, "click expects NAME"},
        {"release now\n", 1, "release expects no arguments"},
        {"wait soon\n", 1, "wait: expected a number >= 0, got 'soon'"},
        {"wait -5\n", 1, "expected a number >= 0"},
        {"expect frame door 0\n", 1, "expected a whole number >= 1"},
        {"expect pages many\n", 1, "expected a whole number >= 0"},
        {"expect visible door maybe\n", 1, "expected true or false"},
        {"expect inventory 3 x\n", 1, "expected a whole number >= 1, got 'x'"},
        {"expect text t \"open\n", 1, "unterminated quote"},
        {"expect text t a\"b\"\n", 1, "a text is one double-quoted string"},
        {"expect store k [1, 2\n", 1, "not one JSON value"},
        {"expect page-match (a\n", 1, "not a valid regular expression"},
        {"wait 1\npackage G1\n", 2, "the first command only"},
        {"package G-1\n", 1, "letters and digits only"},
        {"package\n", 1, "package expects NAME"},
        {"launcher G1\n", 1, "launcher expects no arguments"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.text);
            // Reached only when parse() did not throw. ADD_FAILURE records it and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const ScenarioError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << " gave: " << e.what();
        }
    }
}

TEST(ScenarioScript, MissingFileIsAnErrorNamingIt) {
    try {
        loadScript("/nonexistent/walk.scenario", ScenarioRunner::commands());
        FAIL();
    } catch (const ScenarioError& e) {
        // No line had been read when the file failed to open, so the line is 0 and the message
        // carries the path.
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("/nonexistent/walk.scenario"), std::string::npos);
    }
}

}  // namespace
}  // namespace lark
