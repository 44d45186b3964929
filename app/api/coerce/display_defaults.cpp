#include "api/coerce/display_defaults.h"

#include "api/json/as_int.h"

#include <limits>

namespace coerce {

void TextOr::read(const wire::Json* value, QString& member) const {
    if (wire::isAbsent(value))
        member = QString::fromUtf8(fallback);
    else if (value->is_string())
        member = QString::fromStdString(value->get_ref<const std::string&>());
    else // a number as its decimal text, a boolean as its word (objects and lists as JSON text)
        member = QString::fromStdString(value->dump());
}

void IntFromNumber::read(const wire::Json* value, qint64& member) const {
    if (wire::isAbsent(value)) {
        member = fallback;
        return;
    }
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw wire::ReadError("number too large for a whole number");
        member = qint64(u);
    } else if (value->is_number_integer()) {
        member = value->get<std::int64_t>();
    } else if (value->is_number_float()) {
        // Converting a real outside the 64-bit range is undefined: refuse it instead.
        const auto whole = wire::wholePart(value->get<double>());
        if (!whole)
            throw wire::ReadError("number too large for a whole number");
        member = *whole;
    } else {
        wire::fail("number", *value);
    }
}

} // namespace coerce
