#include "assets/strict_json.h"

#include <deque>
#include <vector>

namespace lark {

std::string pointerJoin(std::string_view base, std::string_view key) {
    std::string out(base);
    out += '/';
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

namespace {

// Builds the document like nlohmann's own DOM parser, but sees every key, so a
// repeated one can be reported with the path of its object.
class StrictBuilder : public nlohmann::json_sax<Json> {
  public:
    explicit StrictBuilder(FileErrors& errors) : errors_(errors) {}
    Json root;
    bool ok = true;  // well-formed (a repeated key is reported but keeps the document)

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(v); }
    bool binary(binary_t& v) override { return put(Json::binary(v)); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        Level& top = stack_.back();
        if (top.value->contains(k)) {
            errors_.add(top.path, "\"" + k + "\" given twice");
            top.discard = true;
        } else {
            top.discard = false;
        }
        top.key = k;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        auto [where, reason] = split(position, ex.what());
        errors_.add(std::move(where), std::move(reason));
        ok = false;
        return false;
    }

  private:
    struct Level {
        Json* value;
        std::string path;
        std::string key;
        bool discard = false;
    };

    // Where the next value goes, and its path.
    std::pair<Json*, std::string> slot() {
        if (stack_.empty()) return {&root, ""};
        Level& top = stack_.back();
        if (top.value->is_array()) {
            std::string path = pointerJoin(top.path, std::to_string(top.value->size()));
            top.value->push_back(nullptr);
            return {&top.value->back(), path};
        }
        std::string path = pointerJoin(top.path, top.key);
        if (top.discard) return {&discarded_.emplace_back(), path};
        return {&(*top.value)[top.key], path};
    }
    bool put(Json v) {
        *slot().first = std::move(v);
        return true;
    }
    bool open(Json v) {
        auto [where, path] = slot();
        *where = std::move(v);
        stack_.push_back({where, std::move(path), {}, false});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    // nlohmann's message split into its "line L, column C" and the reason.
    static std::pair<std::string, std::string> split(std::size_t position,
                                                     const std::string& what) {
        constexpr std::string_view kAt = "parse error at ";
        auto at = what.find(kAt);
        auto colon = at == std::string::npos ? at : what.find(": ", at);
        if (colon == std::string::npos) return {"byte " + std::to_string(position), what};
        return {what.substr(at + kAt.size(), colon - at - kAt.size()), what.substr(colon + 2)};
    }

    FileErrors& errors_;
    std::vector<Level> stack_;
    std::deque<Json> discarded_;  // values of repeated keys; deque keeps them in place
};

}  // namespace

bool parseStrictJson(std::string_view text, Json& out, FileErrors& errors) {
    StrictBuilder builder(errors);
    bool parsed = Json::sax_parse(text, &builder);
    if (!parsed || !builder.ok) return false;
    out = std::move(builder.root);
    return true;
}

}  // namespace lark
