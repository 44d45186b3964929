#pragma once

#include "velmora_app.h"

// The only access to the values kept between runs. "access" and "refresh" go to the secure
// store (the keychain), every other key to the plain preference store; callers use the same
// calls for both. Values keep their type; reading a key with another type throws PrefTypeError.
// The secrets are held in memory once read or written (written through to the keychain), so
// only the first read of each costs a keychain call; a keychain failure is thrown as it comes.
//
//   auto name = co_await SharedPreferencesManager::readPref<QString>("username");
//   co_await SharedPreferencesManager::writePrefs({{"isLogin", true}, {"idUser", QVariant()}});
//
// Tests hand in their own stores with useStores() (a JsonPreferenceStore in a temporary
// directory and a MemorySecureStore).

#include "services/preference_store.h"
#include "services/secure_store.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QPair>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

namespace velmora {

class VELMORA_APP_EXPORT PrefTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// writePrefs with a value of a type that cannot be stored.
class VELMORA_APP_EXPORT PrefValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Entries written in this order. A null QVariant removes the key; text, whole numbers, decimal
// numbers and bools are stored as such.
using PrefEntries = QList<QPair<QString, QVariant>>;

class VELMORA_APP_EXPORT SharedPreferencesManager {
public:
    template <class T> static QCoro::Task<std::optional<T>> readPref(QString key) {
        const std::optional<PrefValue> stored = co_await readPref(key);
        if (!stored)
            co_return std::nullopt;
        if (!std::holds_alternative<T>(*stored))
            throwTypeError(key, *stored);
        co_return std::get<T>(*stored);
    }

    // The stored value of any type.
    static QCoro::Task<std::optional<PrefValue>> readPref(QString key);

    // Stores one text value; true when it was stored.
    static QCoro::Task<bool> writePref(QString key, QString value);

    // Writes the entries one after another; an unsupported value stops with PrefValueError
    // ("Unsupported value type: <type>") and leaves the entries before it written.
    static QCoro::Task<> writePrefs(PrefEntries entries);

    static bool isSecureKey(const QString& key);

    // Keeps secrets that the keychain refused in memory only, as if written: later reads give
    // them, and the next write of the key asks the keychain again. They end with the process.
    static void holdUnsaved(const PrefEntries& secrets);
    // A secret as the keychain holds it now, read past memory: another process may have changed
    // it. A secret held unsaved is given as held; a keychain failure is thrown as it comes.
    static QCoro::Task<std::optional<QString>> reloadSecret(QString key);

    // Replaces the stores (tests). Without it the application's stores open at first use.
    static void useStores(std::shared_ptr<PreferenceStore> preferences,
                          std::shared_ptr<SecureStore> secure);

private:
    [[noreturn]] static void throwTypeError(const QString& key, const PrefValue& stored);
    static QCoro::Task<> writeOne(QString key, QVariant value);
};

} // namespace velmora
