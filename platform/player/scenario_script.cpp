/*
 * Turns scenario text into a Script in one pass, stopping with a ScenarioError at the first line
 * that does not fit. parseScript cuts out each line and handles the two target words itself; other
 * lines go from tokenize to parseCommand, which picks a form and matches the tokens to its
 * argument kinds. Tokens stay as written until unquote strips a text argument, and their offsets
 * let rest-of-line arguments be cut from the original line. No state survives a call, and
 * loadScript only adds the file reading.
 */
#include "player/scenario_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "package/package_path.h"
#include "player/pattern.h"

namespace lark {

namespace {

// `raw` keeps quotes and backslashes; `start` is the offset in the line, which parseCommand needs
// to slice a rest-of-line argument with its inner spacing intact.
struct Token {
    std::string raw;
    std::size_t start;
};

// Counting '\r' as space lets files with CRLF line ends parse like LF ones; '\n' never gets here
// because parseScript splits on it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into tokens. Quotes group anywhere inside a token, so neither
// a space nor a '#' inside "..." ends it; a '#' that starts a token starts the
// comment. `end` is where the last token ends.
std::vector<Token> tokenize(std::string_view line, int lineNo, std::size_t& end) {
    std::vector<Token> tokens;
    std::size_t i = 0, n = line.size();
    end = 0;
    while (true) {
        while (i < n && isSpace(line[i]))
            ++i;
        // `end` stays at the last token, so a trailing comment is left out of rest-of-line
        // arguments. A '#' inside a token, as in a#b, is an ordinary character.
        if (i >= n || line[i] == '#') break;
        std::size_t start = i;
        while (i < n && !isSpace(line[i])) {
            if (line[i] != '"') {
                ++i;
                continue;
            }
            ++i;
            // A backslash takes the next character with it, so \" does not close the quote. As the
            // last character of the line it steps by one, which ends the loop and is reported as
            // unterminated.
            while (i < n && line[i] != '"')
                i += (line[i] == '\\' && i + 1 < n) ? 2 : 1;
            if (i >= n) throw ScenarioError(lineNo, "unterminated quote");
            ++i;
        }
        tokens.push_back({std::string(line.substr(start, i - start)), start});
        end = i;
    }
    return tokens;
}

// Used for text arguments only. A bare token comes back unchanged but may hold no quote, so a"b"
// is rejected even though tokenize accepts it as one token.
std::string unquote(const std::string& raw, int lineNo) {
    if (raw.empty() || raw.front() != '"') {
        if (raw.find('"') != std::string::npos)
            throw ScenarioError(lineNo, "a text is one double-quoted string: " + raw);
        return raw;
    }
    std::string out;
    std::size_t i = 1;
    for (; i < raw.size() && raw[i] != '"'; ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) ++i;
        out += raw[i];
    }
    // `i` rests on the closing quote, which must be the last character: "a"b stops at 2 with size
    // 4 and is rejected.
    if (i + 1 != raw.size())
        throw ScenarioError(lineNo, "a text is one double-quoted string: " + raw);
    return out;
}

// The whole string has to be consumed and fit T: 12px fails, and so does 2.0 when T is int.
// from_chars also takes no leading space or plus sign.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Only validates: the parsed values are dropped and the command keeps the string. Kinds without a
// case, such as Word and Rest, accept whatever they are given.
void checkArg(ArgKind kind, const std::string& raw, int lineNo, std::string_view command) {
    auto fail = [&](const char* what) {
        throw ScenarioError(lineNo, std::string(command) + ": " + what + ", got '" + raw + "'");
    };
    switch (kind) {
        case ArgKind::Number:
        case ArgKind::OptNumber: {
            double v;
            if (!parseNumber(raw, v) || v < 0) fail("expected a number >= 0");
            break;
        }
        case ArgKind::Count: {
            int v;
            if (!parseNumber(raw, v) || v < 0) fail("expected a whole number >= 0");
            break;
        }
        case ArgKind::Frame:
        case ArgKind::Frames: {
            int v;
            if (!parseNumber(raw, v) || v < 1) fail("expected a whole number >= 1");
            break;
        }
        case ArgKind::Bool:
            if (raw != "true" && raw != "false") fail("expected true or false");
            break;
        case ArgKind::Regex:
            if (!patternError(raw).empty()) fail("not a valid regular expression");
            break;
        case ArgKind::Json:
            // accept reports bad JSON as false instead of throwing, so the error carries the line
            // number and command name.
            if (!nlohmann::json::accept(raw)) fail("not one JSON value");
            break;
        default:
            break;
    }
}

// The result points into `forms` and is null when no name matches; of two equal names the first
// wins.
const CommandForm* findForm(std::span<const CommandForm> forms, std::string_view name) {
    for (const auto& s : forms)
        if (s.name == name) return &s;
    return nullptr;
}

// `tokens` must not be empty, since tokens[0] is read unchecked; parseScript skips blank and
// comment lines first.
Command parseCommand(const std::vector<Token>& tokens, std::string_view line, std::size_t end,
                     int lineNo, std::span<const CommandForm> forms) {
    const CommandForm* form = nullptr;
    std::size_t first = 1;
    // Two-word names are tried first, so "expect frame 3" matches the form "expect frame" and its
    // arguments begin at token 2. Otherwise the first word alone must be a form, with arguments
    // from token 1.
    if (tokens.size() >= 2) {
        form = findForm(forms, tokens[0].raw + " " + tokens[1].raw);
        if (form) first = 2;
    }
    if (!form) form = findForm(forms, tokens[0].raw);
    if (!form) {
        std::string shown = tokens[0].raw;
        if (tokens.size() >= 2) {
            // The second word is shown only if some form begins with the first: a mistyped "expect
            // fram" is reported in full, a mistyped "clik btnPlay" as just clik.
            std::string prefix = tokens[0].raw + " ";
            for (const auto& s : forms)
                if (s.name.starts_with(prefix)) {
                    shown += " " + tokens[1].raw;
                    break;
                }
        }
        throw ScenarioError(lineNo, "unknown command '" + shown + "'");
    }
    Command cmd{lineNo, std::string(form->name), {}};
    auto usageError = [&] {
        return ScenarioError(lineNo,
                             std::string(form->name) + " expects " +
                                 (form->usage.empty() ? "no arguments" : std::string(form->usage)));
    };
    std::size_t t = first;
    for (ArgKind kind : form->args) {
        if (kind == ArgKind::Regex || kind == ArgKind::Json || kind == ArgKind::Rest) {
            if (t >= tokens.size()) throw usageError();
            // Cutting from the line instead of joining tokens keeps quotes and repeated spaces.
            // For `expect store inven1 [true, 7]  # note` the argument is `[true, 7]`. The line
            // has still been tokenized, so quotes must pair up here too, and a '#' after a space
            // ends the argument.
            std::string rest(line.substr(tokens[t].start, end - tokens[t].start));
            checkArg(kind, rest, lineNo, form->name);
            cmd.args.push_back(rest);
            t = tokens.size();
        } else if (kind == ArgKind::Frames) {
            for (; t < tokens.size(); ++t) {
                checkArg(kind, tokens[t].raw, lineNo, form->name);
                cmd.args.push_back(tokens[t].raw);
            }
        } else if (t >= tokens.size()) {
            // A missing optional number adds nothing to `args`, so whoever reads the command has
            // to look at its size.
            if (kind != ArgKind::OptNumber) throw usageError();
        } else {
            std::string value =
                kind == ArgKind::Text ? unquote(tokens[t].raw, lineNo) : tokens[t].raw;
            if (kind != ArgKind::Text) checkArg(kind, value, lineNo, form->name);
            cmd.args.push_back(std::move(value));
            ++t;
        }
    }
    // Tokens no argument kind has claimed are an error, not ignored.
    if (t < tokens.size()) throw usageError();
    return cmd;
}

}  // namespace

Script parseScript(std::string_view text, std::span<const CommandForm> forms) {
    Script script;
    int lineNo = 0;
    bool first = true;
    std::size_t pos = 0;
    // A last line without '\n' sets `pos` to size + 1, which ends the loop. Text ending in '\n'
    // gives one more empty line, which is skipped as blank.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::size_t end;
        auto tokens = tokenize(line, lineNo, end);
        if (tokens.empty()) continue;
        const std::string& word = tokens[0].raw;
        // These words are caught before the table lookup, so a form with either name would never
        // be reached. Blank and comment lines leave `first` set and may come before them.
        if (word == "package" || word == "launcher") {
            if (!first)
                throw ScenarioError(lineNo,
                                    "'" + word + "' names what to run: the first command only");
            if (word == "launcher") {
                if (tokens.size() != 1)
                    throw ScenarioError(lineNo, "launcher expects no arguments");
                script.target = Script::Target::Launcher;
            } else {
                if (tokens.size() != 2) throw ScenarioError(lineNo, "package expects NAME");
                if (!isPackageName(tokens[1].raw))
                    throw ScenarioError(lineNo, "a package name is letters and digits only, got '" +
                                                    tokens[1].raw + "'");
                script.target = Script::Target::Package;
                script.package = tokens[1].raw;
            }
            script.targetLine = lineNo;
            first = false;
            continue;
        }
        first = false;
        script.commands.push_back(parseCommand(tokens, line, end, lineNo, forms));
    }
    return script;
}

Script loadScript(const std::filesystem::path& file, std::span<const CommandForm> forms) {
    // Binary mode passes the bytes on unchanged; tokenize deals with any '\r'.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScenarioError(0, "cannot read the scenario " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ScenarioError(0, "cannot read the scenario " + file.string());
    return parseScript(text.str(), forms);
}

}  // namespace lark
