#pragma once

#include "api/json/wire_json.h"

#include <QtGlobal>

#include <optional>
#include <string_view>

namespace wire {

// Lenient whole-number reading of numbers the service sends in several forms: absent gives
// absent; an integer itself; a real its whole part (toward zero); a text its value as a whole
// number, else as a finite decimal number cut toward zero; anything else absent. Never fails;
// a value outside the 64-bit range is absent.
VELMORA_APP_EXPORT std::optional<qint64> asInt(const Json* value);
inline std::optional<qint64> asInt(const Json& value) {
    return asInt(&value);
}

// Text readings shared by the lenient rules; surrounding white space is allowed.
VELMORA_APP_EXPORT std::optional<qint64> parseWholeNumber(std::string_view text);
VELMORA_APP_EXPORT std::optional<double> parseDecimalNumber(std::string_view text);
// The whole part of a finite number inside the 64-bit range, else nullopt.
VELMORA_APP_EXPORT std::optional<qint64> wholePart(double value);

// Table rule for integer members read with asInt:
//   wire::field("jumlahHalaman", &Buku::jumlahHalaman, wire::asIntRule)
struct AsIntRule {
    void read(const Json* value, std::optional<qint64>& member) const { member = asInt(value); }
};
inline constexpr AsIntRule asIntRule{};

} // namespace wire
