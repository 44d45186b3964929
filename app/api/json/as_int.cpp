/*
 * Turns loosely typed JSON numbers into qint64, giving nullopt for what cannot be read or does not
 * fit. asInt picks the path by JSON kind; a text goes to parseWholeNumber first and only then to
 * parseDecimalNumber, whose result wholePart cuts and range-checks.
 */
#include "api/json/as_int.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace wire {

namespace {

// The casts matter: std::isspace is undefined for the negative values a signed char can hold. The
// result points into the caller's text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<qint64> parseWholeNumber(std::string_view text) {
    std::string_view s = trimmed(text);
    // std::from_chars accepts no leading plus sign, so one is removed first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    qint64 value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // ec catches overflow and missing digits, end catches leftovers: "12.5" stops at the point and
    // gives nullopt.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    const std::string s(trimmed(text));
    if (s.empty())
        return std::nullopt;
    // Decimal notation and the words of non-finite numbers; no hexadecimal floats.
    for (const char c : s) {
        if (c == 'x' || c == 'X' || c == 'p' || c == 'P')
            return std::nullopt;
    }
    if (s == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity" || s == "+Infinity")
        return std::numeric_limits<double>::infinity();
    if (s == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    std::string_view digits = s;
    bool negative = false;
    // The sign is cut off here and put back at the end; a second sign then fails the digit check.
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() ||
        (!std::isdigit(static_cast<unsigned char>(digits.front())) && digits.front() != '.'))
        return std::nullopt; // refuses "inf", "nan" and other words
    double value = 0;
    // from_chars ignores the locale, unlike strtod.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (end != digits.data() + digits.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) // too large, or too small (a negative exponent)
        value = digits.find("e-") != std::string_view::npos ||
                        digits.find("E-") != std::string_view::npos
                    ? 0.0
                    : std::numeric_limits<double>::infinity();
    else if (ec != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<qint64> wholePart(double value) {
    // Converting NaN or an infinity to qint64 would be undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    const double t = std::trunc(value);
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (t >= 9223372036854775808.0 || t < -9223372036854775808.0)
        return std::nullopt;
    return qint64(t);
}

std::optional<qint64> asInt(const Json* value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    // Tested before is_number_integer(), which is true for unsigned values too; without the range
    // check, values past 2^63 - 1 would turn negative.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (value->is_number_float())
        return wholePart(value->get<double>());
    if (value->is_string()) {
        const auto& s = value->get_ref<const std::string&>();
        // Whole numbers go first to stay exact: "9007199254740993" would become 9007199254740992
        // as a double.
        if (const auto whole = parseWholeNumber(s))
            return whole;
        if (const auto decimal = parseDecimalNumber(s))
            return wholePart(*decimal);
    }
    return std::nullopt;
}

} // namespace wire
