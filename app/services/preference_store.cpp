/*
 * Names a PrefValue's type by its index, so the cases must follow the order of the variant's
 * alternatives.
 */
#include "services/preference_store.h"

namespace velmora {

QString prefTypeName(const PrefValue& value) {
    switch (value.index()) {
    case 0:
        return QStringLiteral("text");
    case 1:
        return QStringLiteral("whole number");
    case 2:
        return QStringLiteral("decimal number");
    default:
        return QStringLiteral("bool");
    }
}

} // namespace velmora
