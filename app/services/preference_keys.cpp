/*
 * Checks a stored value's type against a fixed table of keys by comparing variant indexes; the
 * value's content plays no part.
 */
#include "services/preference_keys.h"

#include <QHash>

namespace velmora {

namespace {

// The index in PrefValue of the type each of the application's own keys is written with.
const QHash<QString, std::size_t>& keyTypes() {
    constexpr std::size_t text = 0;
    constexpr std::size_t flag = 3;
    static const QHash<QString, std::size_t> types = {
        {QStringLiteral("theme_mode"), text},
        {QStringLiteral("isLogin"), flag},
        {QStringLiteral("username"), text},
        {QStringLiteral("idUser"), text},
        {QStringLiteral("kodePerpustakaan"), text},
        {QStringLiteral("idPerpustakaan"), text},
        {QStringLiteral("color"), text},
    };
    // The indexes above are bare numbers, so these checks stop the build when PrefValue's
    // alternatives change places.
    static_assert(std::is_same_v<std::variant_alternative_t<text, PrefValue>, QString>);
    static_assert(std::is_same_v<std::variant_alternative_t<flag, PrefValue>, bool>);
    return types;
}

} // namespace

bool fitsPreferenceKey(const QString& key, const PrefValue& value) {
    const auto it = keyTypes().constFind(key);
    // A username read back as a whole number has index 1 against the listed 0 and does not fit.
    return it == keyTypes().constEnd() || *it == value.index();
}

} // namespace velmora
