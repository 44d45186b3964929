#pragma once

#include "api/json/wire_fields.h"

#include <optional>

// The lenient number reading of the token-package and top-up answers, whose numbers arrive as
// JSON numbers or as texts.
namespace coerce {

// Absent for null or a missing key; a JSON number as it is; anything else read from its text
// form, first as a whole number, else as a decimal one (surrounding white space allowed), absent
// when neither reads. Never fails.
VELMORA_APP_EXPORT std::optional<double> toNum(const wire::Json* value);

// Rule for number members read with toNum.
struct ToNumRule {
    void read(const wire::Json* value, std::optional<double>& member) const {
        member = toNum(value);
    }
};
inline constexpr ToNumRule toNumRule{};

// Rule for integer members: toNum, then the whole part (toward zero). A number without a whole
// value in the 64-bit range (NaN, infinity, 1e300) makes the whole answer unreadable rather than
// being converted with undefined results.
struct VELMORA_APP_EXPORT ToNumWholeRule {
    void read(const wire::Json* value, std::optional<qint64>& member) const;
};
inline constexpr ToNumWholeRule toNumWholeRule{};

} // namespace coerce
