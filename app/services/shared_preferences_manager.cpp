#include "services/shared_preferences_manager.h"

#include "services/json_preference_store.h"
#include "services/keychain_secure_store.h"
#include "services/marked_secure_store.h"

#include <QHash>
#include <QSet>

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

// The secrets as last read from or written to the keychain, so reading them costs no keychain
// call. A key is known only after a read or a write succeeded; a failed write forgets it, so the
// next read asks the keychain again (and fails the same way if it is still unavailable). Each
// change bumps the key's version, so a read that was overtaken by a write does not store its
// older value. A secret the keychain refused may be held in memory only (unsaved) until a later
// write of it gets through.
struct SecretCache {
    QHash<QString, std::optional<QString>> known;
    QHash<QString, quint64> version;
    QSet<QString> unsaved;
};

SecretCache& secretCache() {
    static SecretCache cache;
    return cache;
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
    // The sign-in tokens: a start that never stored any does not load the keychain to learn so.
    if (!s.secure)
        s.secure = std::make_shared<MarkedSecureStore>(std::make_shared<KeychainSecureStore>(),
                                                       MarkedSecureStore::defaultMarkerPath(),
                                                       JsonPreferenceStore::defaultFilePath());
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
    // Forget the old store's secrets; a read still running against it stores nothing.
    SecretCache& cache = secretCache();
    cache.known.clear();
    cache.unsaved.clear();
    ++cache.version[QStringLiteral("access")];
    ++cache.version[QStringLiteral("refresh")];
}

void SharedPreferencesManager::throwTypeError(const QString& key, const PrefValue& stored) {
    throw PrefTypeError(QStringLiteral("preference \"%1\" holds a %2, not the type asked for")
                            .arg(key, prefTypeName(stored))
                            .toStdString());
}

QCoro::Task<std::optional<PrefValue>> SharedPreferencesManager::readPref(QString key) {
    if (isSecureKey(key)) {
        SecretCache& cache = secretCache();
        std::optional<QString> text;
        if (const auto it = cache.known.constFind(key); it != cache.known.constEnd()) {
            text = *it;
        } else {
            const quint64 version = cache.version.value(key);
            const std::shared_ptr<SecureStore> secure = secureStore();
            text = co_await secure->read(key);
            if (secretCache().version.value(key) == version)
                secretCache().known.insert(key, text);
        }
        if (!text)
            co_return std::nullopt;
        co_return PrefValue(*text);
    }
    co_return preferenceStore().value(key);
}

void SharedPreferencesManager::holdUnsaved(const PrefEntries& secrets) {
    SecretCache& cache = secretCache();
    for (const auto& [key, value] : secrets) {
        if (!isSecureKey(key))
            continue;
        const bool absent = !value.isValid() || value.metaType().id() == QMetaType::Nullptr;
        ++cache.version[key];
        cache.known.insert(key, absent ? std::nullopt : std::optional<QString>(value.toString()));
        cache.unsaved.insert(key);
    }
}

QCoro::Task<std::optional<QString>> SharedPreferencesManager::reloadSecret(QString key) {
    SecretCache& cache = secretCache();
    if (cache.unsaved.contains(key))
        co_return cache.known.value(key);
    const quint64 version = ++cache.version[key];
    cache.known.remove(key);
    const std::shared_ptr<SecureStore> secure = secureStore();
    const std::optional<QString> text = co_await secure->read(key);
    if (secretCache().version.value(key) == version)
        secretCache().known.insert(key, text);
    co_return text;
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
        const QString* text = absent ? nullptr : std::get_if<QString>(&*typed);
        if (!absent && !text)
            throw PrefValueError(QStringLiteral("Unsupported value type for \"%1\": %2 (text only)")
                                     .arg(key, QString::fromLatin1(value.typeName()))
                                     .toStdString());
        const std::optional<QString> stored = text ? std::optional<QString>(*text) : std::nullopt;
        SecretCache& cache = secretCache();
        const quint64 version = ++cache.version[key];
        cache.known.remove(key); // unknown until the keychain has it
        cache.unsaved.remove(key);
        const std::shared_ptr<SecureStore> secure = secureStore();
        if (stored)
            co_await secure->write(key, *stored);
        else
            co_await secure->remove(key);
        // Written through: later reads come from memory.
        if (secretCache().version.value(key) == version)
            secretCache().known.insert(key, stored);
        co_return;
    }
    if (absent)
        preferenceStore().remove(key);
    else
        preferenceStore().setValue(key, *typed);
}

} // namespace velmora
