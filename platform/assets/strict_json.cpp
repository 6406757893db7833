#include "assets/strict_json.h"

#include <deque>
#include <unordered_set>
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
// repeated one can be reported with the path of its object. Only the open
// containers are kept, with no path: a path is made from them when there is
// an error to report, so the memory used stays in proportion to the input.
// An object's members are gathered aside and moved into it whole when it
// closes: the document's own member list would copy every value each time
// it grew.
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
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t& v) override { return put(Json::binary(v)); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        Level& top = stack_[depth_ - 1];
        if (!top.given(k)) {
            top.next = &top.members.emplace_back(std::move(k), nullptr).second;
            top.inRepeat = false;
            return true;
        }
        errors_.add(pathTo(depth_), "\"" + k + "\" given twice");
        top.next = &discarded_.emplace_back();
        top.inRepeat = true;
        top.repeated = std::move(k);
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
    static constexpr std::size_t kIndexFrom = 16;

    struct Level {
        Json* value = nullptr;  // where the container goes (an array is filled in place)
        bool isObject = false;
        std::vector<std::pair<std::string, Json>> members;  // an object's, until it closes
        Json* next = nullptr;   // in an object: where the value of the last key goes
        bool inRepeat = false;  // in an object: the last key was given twice
        std::string repeated;   // that key
        // The keys of a large object, so a long one is not scanned for each key.
        std::unordered_set<std::string> index;

        bool given(const std::string& k) {
            if (members.size() < kIndexFrom) {
                for (const auto& m : members)
                    if (m.first == k) return true;
                return false;
            }
            if (index.empty())
                for (const auto& m : members)
                    index.insert(m.first);
            return !index.insert(k).second;
        }
    };

    // Where the next value goes.
    Json* slot() {
        if (depth_ == 0) return &root;
        Level& top = stack_[depth_ - 1];
        if (top.isObject) return top.next;
        top.value->push_back(nullptr);
        return &top.value->back();
    }
    bool put(Json v) {
        *slot() = std::move(v);
        return true;
    }
    bool open(bool isObject) {
        if (depth_ >= kMaxJsonDepth) {
            errors_.add(pathTo(depth_),
                        "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
            ok = false;
            return false;
        }
        Json* where = slot();
        *where = isObject ? Json::object() : Json::array();
        // Levels are kept for the next container as deep, with their room.
        if (depth_ == stack_.size()) stack_.emplace_back();
        Level& level = stack_[depth_++];
        level.value = where;
        level.isObject = isObject;
        level.members.clear();
        level.index.clear();
        level.inRepeat = false;
        return true;
    }
    bool close() {
        Level& top = stack_[depth_ - 1];
        if (top.isObject) {
            auto& object = *top.value->get_ptr<Json::object_t*>();
            object.reserve(top.members.size());
            for (auto& [k, v] : top.members)
                object.emplace_back(std::move(k), std::move(v));
        }
        --depth_;
        return true;
    }

    // The JSON pointer of the container `depth` levels down the open ones
    // (1: the document itself).
    std::string pathTo(std::size_t depth) const {
        std::string path;
        for (std::size_t i = 0; i + 1 < depth; ++i) {
            const Level& parent = stack_[i];
            if (!parent.isObject)
                path = pointerJoin(path, std::to_string(parent.value->size() - 1));
            else if (parent.inRepeat)
                path = pointerJoin(path, parent.repeated);
            else
                path = pointerJoin(path, parent.members.back().first);
        }
        return path;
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
    std::vector<Level> stack_;  // the open containers are the first depth_
    std::size_t depth_ = 0;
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
