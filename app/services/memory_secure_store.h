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
        auto it = values_.constFind(key);
        co_return it == values_.cend() ? std::nullopt : std::optional<QString>(*it);
    }

    QCoro::Task<> write(QString key, QString value) override {
        throwIfFailing();
        values_.insert(key, value);
        co_return;
    }

    QCoro::Task<> remove(QString key) override {
        throwIfFailing();
        values_.remove(key);
        co_return;
    }

    void setFailure(std::optional<SecureStoreError::Kind> kind) { failure_ = kind; }
    const QHash<QString, QString>& values() const { return values_; }

private:
    void throwIfFailing() const {
        if (failure_)
            throw SecureStoreError(*failure_, "secure store unavailable (test)");
    }

    QHash<QString, QString> values_;
    std::optional<SecureStoreError::Kind> failure_;
};

} // namespace velmora
