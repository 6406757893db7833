// Query strings for the pages the games open: name=value fields joined by "&",
// each name and value percent-encoded, so a field may itself hold a whole page
// address with its own "?", "&" and "=".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lark {

// Every byte but A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex); UTF-8 is encoded
// byte by byte and a space is %20.
std::string percentEncode(std::string_view text);

struct QueryField {
    std::string_view name;
    std::string_view value;
};

// "name=value&name=value", in the order given.
std::string queryString(std::initializer_list<QueryField> fields);

// The page with the fields appended: after "?", or after "&" when the page has a
// query of its own already.
std::string withQuery(std::string_view page, std::initializer_list<QueryField> fields);

}  // namespace lark
