#pragma once

#include "velmora_app.h"

#include "services/secure_store.h"

namespace velmora {

// The system keychain through QtKeychain (Secret Service on Linux, Keychain on macOS). There is
// no plaintext fallback: without a usable keychain every call fails with SecureStoreError.
class VELMORA_APP_EXPORT KeychainSecureStore final : public SecureStore {
public:
    explicit KeychainSecureStore(QString service = defaultService());

    static QString defaultService() { return QStringLiteral("com.halvern.velmora"); }

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};

} // namespace velmora
