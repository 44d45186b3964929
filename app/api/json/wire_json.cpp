/*
 * Guards the parsing of wire text and names value kinds. A plain character scan measures nesting
 * before the parser runs, so text past the limit is refused without any value being built.
 */
#include "api/json/wire_json.h"

namespace wire {

bool nestsDeeperThan(std::string_view text, int bound) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped character is skipped whole, so the quote in \" does not end the string
            // and brackets after it still count as text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With bound 1, "[[1]]" reaches depth 2 at the second bracket and returns true at
            // once; "[1]" returns false.
            if (++depth > bound)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

Json parseOrDiscarded(std::string_view text) {
    // Copying, comparing or writing a value recurses once per level; a hostile answer nested
    // tens of thousands deep would overflow the stack long after parsing.
    if (nestsDeeperThan(text, kMaxDepth))
        return Json(Json::value_t::discarded);
    // With exceptions off, a syntax error comes back as a discarded value, so callers must test
    // is_discarded().
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

const char* kindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "object";
    case Json::value_t::array:
        return "list";
    case Json::value_t::string:
        return "text";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "integer";
    case Json::value_t::number_float:
        return "real number";
    case Json::value_t::binary:
        return "binary";
    case Json::value_t::discarded:
        return "not JSON";
    }
    return "unknown";
}

} // namespace wire
