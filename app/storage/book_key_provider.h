#pragma once

#include "velmora_app.h"

#include "services/secure_store.h"

#include <QByteArray>
#include <QFuture>
#include <QPromise>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Supplier of the installation's book key (32 bytes). The store depends only on this.
class VELMORA_APP_EXPORT BookKeyProvider {
public:
    virtual ~BookKeyProvider() = default;
    virtual QCoro::Task<QByteArray> obtainKey() = 0;
};

// Keeps the key in the secure store item "book_key_v1" as Base64. Only an absent item (the store's
// "entry not found") makes a new key: any other store failure fails obtainKey and leaves the item
// (and every sealed book) alone. Concurrent callers share one pending load; a failed load is
// forgotten so the next call retries.
class VELMORA_APP_EXPORT SecureStorageBookKeyProvider : public BookKeyProvider {
public:
    static inline const QString itemName = QStringLiteral("book_key_v1");

    explicit SecureStorageBookKeyProvider(std::shared_ptr<velmora::SecureStore> storage);
    QCoro::Task<QByteArray> obtainKey() override;

private:
    struct State {
        std::shared_ptr<velmora::SecureStore> storage;
        std::optional<QFuture<QByteArray>> keyFuture;
        quint64 generation = 0;
    };
    static QCoro::Task<> load(std::shared_ptr<State> state, quint64 generation,
                              QPromise<QByteArray> promise);
    static QCoro::Task<QByteArray> readStoredKey(std::shared_ptr<State> state);
    static QCoro::Task<QByteArray> createKey(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};
