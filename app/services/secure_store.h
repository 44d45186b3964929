#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>
#include <stdexcept>

namespace velmora {

// A failure of the secure store. An entry that does not exist is NOT a failure: read() gives
// std::nullopt for it and remove() succeeds.
class VELMORA_APP_EXPORT SecureStoreError : public std::runtime_error {
public:
    enum class Kind {
        Unavailable,  // no keychain service on this system
        AccessDenied, // the keychain is locked or refused access
        Other,
    };

    SecureStoreError(Kind kind, const std::string& message)
        : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// The keychain-backed store of secrets (text values by key).
class VELMORA_APP_EXPORT SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace velmora
