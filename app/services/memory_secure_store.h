#pragma once

#include "velmora_app.h"

#include "services/secure_store.h"

#include <QHash>

namespace velmora {

// A secure store in memory, for tests. setFailure() makes every later call fail with that
// kind, as a missing or locked keychain would.
class VELMORA_APP_EXPORT MemorySecureStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        throwIfFailing();
        auto it = m_values.constFind(key);
        co_return it == m_values.cend() ? std::nullopt : std::optional<QString>(*it);
    }

    QCoro::Task<> write(QString key, QString value) override {
        throwIfFailing();
        m_values.insert(key, value);
        co_return;
    }

    QCoro::Task<> remove(QString key) override {
        throwIfFailing();
        m_values.remove(key);
        co_return;
    }

    void setFailure(std::optional<SecureStoreError::Kind> kind) { m_failure = kind; }
    const QHash<QString, QString>& values() const { return m_values; }

private:
    void throwIfFailing() const {
        if (m_failure)
            throw SecureStoreError(*m_failure, "secure store unavailable (test)");
    }

    QHash<QString, QString> m_values;
    std::optional<SecureStoreError::Kind> m_failure;
};

} // namespace velmora
