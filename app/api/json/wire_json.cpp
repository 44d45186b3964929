#include "api/json/wire_json.h"

namespace wire {

Json parseOrDiscarded(const std::string& text) {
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
