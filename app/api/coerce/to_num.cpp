#include "api/coerce/to_num.h"

#include "api/json/as_int.h"

#include <limits>
#include <string>

namespace coerce {

namespace {

// The text form that toNum reads for anything that is not a JSON number.
std::string textForm(const wire::Json& value) {
    return value.is_string() ? value.get_ref<const std::string&>() : value.dump();
}

[[noreturn]] void refuseWhole() {
    throw wire::ReadError("number without a whole value in the 64-bit range");
}

} // namespace

std::optional<double> toNum(const wire::Json* value) {
    if (wire::isAbsent(value))
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    const std::string text = textForm(*value);
    if (const auto whole = wire::parseWholeNumber(text))
        return double(*whole);
    return wire::parseDecimalNumber(text);
}

void ToNumWholeRule::read(const wire::Json* value, std::optional<qint64>& member) const {
    if (wire::isAbsent(value)) {
        member.reset();
        return;
    }
    // Whole numbers are taken exactly, without a detour through double.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            refuseWhole();
        member = value->get<std::int64_t>();
        return;
    }
    if (value->is_number_integer()) {
        member = value->get<std::int64_t>();
        return;
    }
    std::optional<double> number;
    if (value->is_number_float()) {
        number = value->get<double>();
    } else {
        const std::string text = textForm(*value);
        if (const auto whole = wire::parseWholeNumber(text)) {
            member = *whole;
            return;
        }
        number = wire::parseDecimalNumber(text);
    }
    if (!number) {
        member.reset();
        return;
    }
    // Converting a real outside the 64-bit range is undefined: refuse the answer instead.
    const auto whole = wire::wholePart(*number);
    if (!whole)
        refuseWhole();
    member = *whole;
}

} // namespace coerce
