#pragma once

#include "api/json/wire_fields.h"

#include <optional>

namespace coerce {

// A date-time read leniently: a text that is not a date gives absent instead of failing; a value
// that is not a text still makes the whole answer unreadable.
struct LenientDateRule {
    void read(const wire::Json* value, std::optional<wire::WireDateTime>& member) const {
        if (wire::isAbsent(value))
            return member.reset();
        if (!value->is_string())
            wire::fail("date-time text", *value);
        member = wire::WireDateTime::parse(std::string_view(value->get_ref<const std::string&>()));
    }
};
inline constexpr LenientDateRule lenientDateRule{};

} // namespace coerce
