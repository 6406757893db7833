// Typed reading of one JSON object in an asset file: every field asked for is
// type-checked, and missing required fields and fields nobody asked for are
// reported with their JSON pointer paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/strict_json.h"
#include "core/geometry.h"
#include "core/graphics.h"

namespace lark {

enum class Need { Optional, Required };

// The longest text an asset file may give, in bytes: authored texts are a few
// hundred at most, and each is shaped and drawn whole.
constexpr std::size_t kMaxTextBytes = 4096;

class FieldReader {
  public:
    // Reports a value that is not an object; such a reader yields no fields.
    FieldReader(const Json& value, std::string path, FileErrors& errors);
    // Element `index` of the array at `arrayPath` (which outlives the reader);
    // its path is made only when an error needs it.
    FieldReader(const Json& value, const std::string& arrayPath, std::size_t index,
                FileErrors& errors);
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    bool isObject() const { return object_ != nullptr; }
    bool has(std::string_view key) const;
    const std::string& path() const;
    std::string pathOf(std::string_view key) const { return pointerJoin(path(), key); }
    FileErrors& errors() { return errors_; }

    // The raw field, marked as known; reports it missing when required.
    const Json* field(std::string_view key, Need need = Need::Optional);
    // Typed fields: empty when absent or of the wrong type (which is reported).
    std::optional<double> number(std::string_view key, Need need = Need::Optional);
    std::optional<int> whole(std::string_view key, Need need = Need::Optional);
    std::optional<bool> flag(std::string_view key, Need need = Need::Optional);
    std::optional<std::string> text(std::string_view key, Need need = Need::Optional);
    // Range-checked numbers: a fraction from 0 to 1, a number above 0, a count from 1.
    std::optional<double> fraction(std::string_view key, Need need = Need::Optional);
    std::optional<double> positive(std::string_view key, Need need = Need::Optional);
    std::optional<int> count(std::string_view key, Need need = Need::Optional);
    const Json* object(std::string_view key, Need need = Need::Optional);
    const Json* array(std::string_view key, Need need = Need::Optional);

    // Reports every field that was never asked for.
    void finish();
    // Takes every field as known: for an object too faulty to tell which belong.
    void acceptAll();

  private:
    const Json* object_ = nullptr;
    void take(const Json& value);
    mutable std::string path_;
    const std::string* arrayPath_ = nullptr;
    std::size_t index_ = 0;
    mutable bool pathMade_ = false;
    FileErrors& errors_;
    void markKnown(std::size_t i);
    bool isKnown(std::size_t i) const;
    // Which of the object's fields were asked for, by their place in it: bits
    // of one word for an object of a few fields, a list for a larger one.
    static constexpr std::size_t kInlineFields = 64;
    std::uint64_t known_ = 0;
    std::vector<bool> moreKnown_;
};

// What a value is, for "expected ..., got ..." messages.
std::string describe(const Json& value);
void reportType(FileErrors& errors, const std::string& path, std::string_view expected,
                const Json& got);

// Value forms shared by several fields; each reports its own faults and
// returns empty on one.
std::optional<int> readWhole(const Json& value, const std::string& path, FileErrors& errors);
std::optional<double> readNumber(const Json& value, const std::string& path, FileErrors& errors);
std::optional<Color> readColor(const Json& value, const std::string& path, FileErrors& errors);
std::optional<Rect> readBox(const Json& value, const std::string& path, FileErrors& errors);
// A string within kMaxTextBytes.
std::optional<std::string> readText(const Json& value, const std::string& path, FileErrors& errors);
std::optional<std::vector<Point>> readPoints(const Json& value, const std::string& path,
                                             std::size_t atLeast, FileErrors& errors);

}  // namespace lark
