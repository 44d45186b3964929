#include "services/shared_preferences_manager.h"

#include "services/json_preference_store.h"
#include "services/keychain_secure_store.h"

namespace velmora {

namespace {

struct Stores {
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<SecureStore> secure;
};

Stores& stores() {
    static Stores s;
    return s;
}

PreferenceStore& preferenceStore() {
    Stores& s = stores();
    if (!s.preferences)
        s.preferences =
            std::make_shared<JsonPreferenceStore>(JsonPreferenceStore::defaultFilePath());
    return *s.preferences;
}

std::shared_ptr<SecureStore> secureStore() {
    Stores& s = stores();
    if (!s.secure)
        s.secure = std::make_shared<KeychainSecureStore>();
    return s.secure;
}

std::optional<PrefValue> toPrefValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return PrefValue(value.toString());
    case QMetaType::Bool:
        return PrefValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return PrefValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return PrefValue(value.toDouble());
    default:
        return std::nullopt;
    }
}

} // namespace

bool SharedPreferencesManager::isSecureKey(const QString& key) {
    return key == QLatin1String("access") || key == QLatin1String("refresh");
}

void SharedPreferencesManager::useStores(std::shared_ptr<PreferenceStore> preferences,
                                         std::shared_ptr<SecureStore> secure) {
    stores() = Stores{std::move(preferences), std::move(secure)};
}

void SharedPreferencesManager::throwTypeError(const QString& key, const PrefValue& stored) {
    throw PrefTypeError(QStringLiteral("preference \"%1\" holds a %2, not the type asked for")
                            .arg(key, prefTypeName(stored))
                            .toStdString());
}

QCoro::Task<std::optional<PrefValue>> SharedPreferencesManager::readPref(QString key) {
    if (isSecureKey(key)) {
        const std::shared_ptr<SecureStore> secure = secureStore();
        const std::optional<QString> text = co_await secure->read(key);
        if (!text)
            co_return std::nullopt;
        co_return PrefValue(*text);
    }
    co_return preferenceStore().value(key);
}

QCoro::Task<bool> SharedPreferencesManager::writePref(QString key, QString value) {
    co_await writeOne(key, QVariant(value));
    co_return true;
}

QCoro::Task<> SharedPreferencesManager::writePrefs(PrefEntries entries) {
    for (const auto& [key, value] : entries)
        co_await writeOne(key, value);
}

QCoro::Task<> SharedPreferencesManager::writeOne(QString key, QVariant value) {
    const bool absent = !value.isValid() || value.metaType().id() == QMetaType::Nullptr;
    std::optional<PrefValue> typed;
    if (!absent) {
        typed = toPrefValue(value);
        if (!typed)
            throw PrefValueError("Unsupported value type: " + std::string(value.typeName()));
    }
    if (isSecureKey(key)) {
        const std::shared_ptr<SecureStore> secure = secureStore();
        if (absent) {
            co_await secure->remove(key);
        } else if (const QString* text = std::get_if<QString>(&*typed)) {
            co_await secure->write(key, *text);
        } else {
            throw PrefValueError(QStringLiteral("Unsupported value type for \"%1\": %2 (text only)")
                                     .arg(key, QString::fromLatin1(value.typeName()))
                                     .toStdString());
        }
        co_return;
    }
    if (absent)
        preferenceStore().remove(key);
    else
        preferenceStore().setValue(key, *typed);
}

} // namespace velmora
