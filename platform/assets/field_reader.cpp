/*
 * Turns JSON values into typed C++ values and collects faults instead of throwing them. A
 * FieldReader wraps one object: each typed read goes through field(), which marks the field as
 * known, and finish() then reports the fields left unmarked. The typed reads try the plain case
 * first and hand the rest to the free read functions, which word the fault. An empty result means
 * that a field was absent or faulty; only the error list tells the two apart.
 */
#include "assets/field_reader.h"

#include <cmath>
#include <limits>

namespace lark {

namespace {

bool fitsInt(const Json& value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

std::string describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::null:
            return "null";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return value.dump();
        default:
            return value.type_name();
    }
}

void reportType(FileErrors& errors, const std::string& path, std::string_view expected,
                const Json& got) {
    errors.add(path, "expected " + std::string(expected) + ", got " + describe(got));
}

FieldReader::FieldReader(const Json& value, std::string path, FileErrors& errors)
    : path_(std::move(path)), pathMade_(true), errors_(errors) {
    take(value);
}

FieldReader::FieldReader(const Json& value, const std::string& arrayPath, std::size_t index,
                         FileErrors& errors)
    : arrayPath_(&arrayPath), index_(index), errors_(errors) {
    take(value);
}

// For a value that is not an object, object_ stays null. Reads then return nothing and finish()
// does nothing, so the one fault reported here does not set off a "missing field" for each
// required read.
void FieldReader::take(const Json& value) {
    if (value.is_object()) {
        object_ = &value;
        // One word has bits for places 0 to 63, so an object of 65 fields needs the list. Whether
        // the list is empty later tells markKnown and isKnown which of the two is in use.
        if (value.size() > kInlineFields) moreKnown_.assign(value.size(), false);
    } else {
        reportType(errors_, path(), "an object", value);
    }
}

// Built on first use and then kept. Element 2 of "/layers" joins "/layers" and "2" here, which is
// why the array path must still exist when a fault is reported.
const std::string& FieldReader::path() const {
    if (!pathMade_) {
        path_ = pointerJoin(*arrayPath_, std::to_string(index_));
        pathMade_ = true;
    }
    return path_;
}

bool FieldReader::has(std::string_view key) const {
    return object_ && object_->find(key) != object_->end();
}

const Json* FieldReader::field(std::string_view key, Need need) {
    if (!object_) return nullptr;
    // Objects in asset files hold a handful of fields: a scan beats a lookup.
    const auto& members = *object_->get_ptr<const Json::object_t*>();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == key) {
            // The place in the object is the field's identity. finish() walks the members in the
            // same order, so the object must not change while a reader is on it.
            markKnown(static_cast<std::size_t>(it - members.begin()));
            return &it->second;
        }
    }
    if (need == Need::Required) errors_.add(path(), "missing field \"" + std::string(key) + "\"");
    return nullptr;
}

// The typed reads make the field's path only when it is at fault.
std::optional<double> FieldReader::number(std::string_view key, Need need) {
    const Json* v = field(key, need);
    if (v && v->is_number()) return v->get<double>();
    // A value that gets here is not a number, so readNumber reports it and returns empty.
    return v ? readNumber(*v, pathOf(key), errors_) : std::nullopt;
}

std::optional<int> FieldReader::whole(std::string_view key, Need need) {
    const Json* v = field(key, need);
    if (v && v->is_number_integer() && fitsInt(*v)) return v->get<int>();
    // Not yet a fault: readWhole still accepts a float with a whole value, such as 3.0.
    return v ? readWhole(*v, pathOf(key), errors_) : std::nullopt;
}

std::optional<double> FieldReader::fraction(std::string_view key, Need need) {
    auto v = number(key, need);
    if (v && (*v < 0 || *v > 1)) {
        // A value was read, so the field exists and this second lookup cannot be null. Dumping the
        // raw JSON shows the number as JSON, not as the converted double.
        errors_.add(pathOf(key), "must be from 0 to 1, got " + field(key)->dump());
        return std::nullopt;
    }
    return v;
}

std::optional<double> FieldReader::positive(std::string_view key, Need need) {
    auto v = number(key, need);
    // Zero is refused too, unlike in fraction(), which accepts both of its ends.
    if (v && *v <= 0) {
        errors_.add(pathOf(key), "must be above 0, got " + field(key)->dump());
        return std::nullopt;
    }
    return v;
}

std::optional<int> FieldReader::count(std::string_view key, Need need) {
    auto v = whole(key, need);
    if (v && *v < 1) {
        errors_.add(pathOf(key), "must be at least 1, got " + field(key)->dump());
        return std::nullopt;
    }
    return v;
}

std::optional<bool> FieldReader::flag(std::string_view key, Need need) {
    const Json* v = field(key, need);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    reportType(errors_, pathOf(key), "true or false", *v);
    return std::nullopt;
}

std::optional<std::string> FieldReader::text(std::string_view key, Need need) {
    const Json* v = field(key, need);
    if (!v) return std::nullopt;
    if (v->is_string() && v->get_ref<const std::string&>().size() <= kMaxTextBytes)
        return v->get<std::string>();
    // Reached by a non-string or an overlong string; readText repeats the checks to tell which,
    // and reports it.
    return readText(*v, pathOf(key), errors_);
}

const Json* FieldReader::object(std::string_view key, Need need) {
    const Json* v = field(key, need);
    // Returns null for an absent field without a report of its own, as field() has already
    // reported a required one.
    if (!v || v->is_object()) return v;
    reportType(errors_, pathOf(key), "an object", *v);
    return nullptr;
}

const Json* FieldReader::array(std::string_view key, Need need) {
    const Json* v = field(key, need);
    if (!v || v->is_array()) return v;
    reportType(errors_, pathOf(key), "an array", *v);
    return nullptr;
}

// Call this after the last read, since a field read later would already have been reported as
// unknown.
void FieldReader::finish() {
    if (!object_) return;
    std::size_t i = 0;
    for (const auto& [key, value] : *object_->get_ptr<const Json::object_t*>())
        if (!isKnown(i++)) errors_.add(path(), "unknown field \"" + key + "\"");
}

// Sets both stores. The list keeps its size, because growing an empty one would switch isKnown
// over to it.
void FieldReader::acceptAll() {
    known_ = ~std::uint64_t{0};
    moreKnown_.assign(moreKnown_.size(), true);
}

void FieldReader::markKnown(std::size_t i) {
    if (!moreKnown_.empty())
        moreKnown_[i] = true;
    else
        known_ |= std::uint64_t{1} << i;
}

bool FieldReader::isKnown(std::size_t i) const {
    return !moreKnown_.empty() ? bool(moreKnown_[i]) : (known_ >> i & 1) != 0;
}

std::optional<std::string> readText(const Json& value, const std::string& path,
                                    FileErrors& errors) {
    if (!value.is_string()) {
        reportType(errors, path, "a string", value);
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > kMaxTextBytes) {
        errors.add(path, "a text of " + std::to_string(text.size()) + " bytes; at most " +
                             std::to_string(kMaxTextBytes) + " are allowed");
        return std::nullopt;
    }
    return text;
}

std::optional<double> readNumber(const Json& value, const std::string& path, FileErrors& errors) {
    if (value.is_number()) return value.get<double>();
    reportType(errors, path, "a number", value);
    return std::nullopt;
}

std::optional<int> readWhole(const Json& value, const std::string& path, FileErrors& errors) {
    // An integer outside the range of int falls through to the report: 3000000000 gives "expected
    // a whole number, got 3000000000".
    if (value.is_number_integer() && fitsInt(value)) return value.get<int>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // 3.0 is taken as 3 and 3.5 is refused. The bound of 1e9 keeps the cast inside the range
        // of int, where an overflow would be undefined.
        if (std::floor(d) == d && std::abs(d) < 1e9) return static_cast<int>(d);
    }
    reportType(errors, path, "a whole number", value);
    return std::nullopt;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> parseHex(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    std::uint8_t channel[3];
    // Channel i takes characters 1 + 2i and 2 + 2i, after the '#'. "#1f8040" gives 1 * 16 + 15 =
    // 31, then 128 and 64.
    for (int i = 0; i < 3; ++i) {
        int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channel[0], channel[1], channel[2], 1.0};
}

}  // namespace

std::optional<Color> readColor(const Json& value, const std::string& path, FileErrors& errors) {
    if (value.is_string()) {
        if (auto c = parseHex(value.get_ref<const std::string&>())) return c;
    }
    // Covers other types and malformed strings alike. describe() names only the type, so "red" is
    // reported as "got a string".
    reportType(errors, path, "a colour \"#rrggbb\"", value);
    return std::nullopt;
}

std::optional<Rect> readBox(const Json& value, const std::string& path, FileErrors& errors) {
    if (!value.is_array() || value.size() != 4) {
        reportType(errors, path, "[x, y, width, height]", value);
        return std::nullopt;
    }
    double n[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (value[i].is_number()) {
            n[i] = value[i].get<double>();
            continue;
        }
        // Only a non-number gets here, so this reports it under its own index and the box is given
        // up at the first such element.
        auto v = readNumber(value[i], pointerJoin(path, std::to_string(i)), errors);
        if (!v) return std::nullopt;
        n[i] = *v;
    }
    // Zero width or height is accepted.
    if (n[2] < 0 || n[3] < 0) {
        errors.add(path, "width and height must not be negative");
        return std::nullopt;
    }
    return Rect::of(n[0], n[1], n[2], n[3]);
}

std::optional<std::vector<Point>> readPoints(const Json& value, const std::string& path,
                                             std::size_t atLeast, FileErrors& errors) {
    if (!value.is_array()) {
        reportType(errors, path, "an array of [x, y] points", value);
        return std::nullopt;
    }
    std::vector<Point> points;
    // A bad point does not stop the loop, so one pass reports them all, each under its own index.
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& p = value[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            reportType(errors, pointerJoin(path, std::to_string(i)), "a point [x, y]", p);
            ok = false;
            continue;
        }
        points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    // Leaves before the count check, so skipped points do not also cause a misleading "needs at
    // least".
    if (!ok) return std::nullopt;
    if (points.size() < atLeast) {
        errors.add(path, "needs at least " + std::to_string(atLeast) + " points, has " +
                             std::to_string(points.size()));
        return std::nullopt;
    }
    return points;
}

}  // namespace lark
