/*
 * Builds query strings by encoding each name and value before the separators go in, so a bare "&"
 * or "=" among the fields is a separator and not data.
 */
#include "pages/query.h"

namespace lark {

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Read as unsigned, a byte such as 0xC3 gives the indexes 12 and 3, hence "%C3"; a negative
    // char would index outside kHex.
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

std::string queryString(std::initializer_list<QueryField> fields) {
    std::string query;
    for (const auto& field : fields) {
        // Even a field with an empty name and value leaves "=", so the query is empty before the
        // first field only.
        if (!query.empty()) query += '&';
        query += percentEncode(field.name);
        query += '=';
        query += percentEncode(field.value);
    }
    return query;
}

std::string withQuery(std::string_view page, std::initializer_list<QueryField> fields) {
    std::string url(page);
    url += page.find('?') == std::string_view::npos ? '?' : '&';
    url += queryString(fields);
    return url;
}

}  // namespace lark
