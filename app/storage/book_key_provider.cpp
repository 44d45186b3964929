/*
 * Hands every caller the same book key by caching the future of one load in a state block shared
 * between coroutines. The first obtainKey starts load, which reads the stored item or creates a
 * key and then settles the promise. Later calls await the cached future, even long after it has
 * finished, so the secure store is not read again after a success.
 */
#include "storage/book_key_provider.h"

#include "storage/storage_errors.h"

#include <QPromise>

#include <QCoro/QCoroFuture>

#include <openssl/rand.h>

SecureStorageBookKeyProvider::SecureStorageBookKeyProvider(
    std::shared_ptr<velmora::SecureStore> storage)
    : m_state(std::make_shared<State>(State{std::move(storage), std::nullopt, 0})) {}

QCoro::Task<QByteArray> SecureStorageBookKeyProvider::obtainKey() {
    std::shared_ptr<State> state = m_state;
    QFuture<QByteArray> pending;
    if (state->keyFuture) {
        pending = *state->keyFuture;
    } else {
        QPromise<QByteArray> promise;
        pending = promise.future();
        // Stored before load starts, because load runs at once up to its first suspension. If it
        // failed there, its reset would come first and the failed future would then be cached for
        // good.
        state->keyFuture = pending;
        load(state, ++state->generation, std::move(promise));
    }
    QByteArray key = co_await pending;
    co_return key;
}

// Holds the state by value, so a load still running stays valid after the provider is destroyed.
QCoro::Task<> SecureStorageBookKeyProvider::load(std::shared_ptr<State> state, quint64 generation,
                                                 QPromise<QByteArray> promise) {
    promise.start();
    try {
        QByteArray key = co_await readStoredKey(state);
        promise.addResult(std::move(key));
    } catch (...) {
        // Forget the failed load (unless a newer one took its place) so the next call retries.
        if (state->generation == generation)
            state->keyFuture.reset();
        promise.setException(std::current_exception());
    }
    promise.finish();
}

QCoro::Task<QByteArray> SecureStorageBookKeyProvider::readStoredKey(std::shared_ptr<State> state) {
    const std::optional<QString> stored = co_await state->storage->read(itemName);
    if (!stored) {
        QByteArray created = co_await createKey(state);
        co_return created;
    }
    auto decoded =
        QByteArray::fromBase64Encoding(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        throw BookKeyUnavailableError("the stored book key is not valid Base64");
    // The length is left to the cipher, which refuses anything but 32 bytes.
    co_return decoded.decoded;
}

QCoro::Task<QByteArray> SecureStorageBookKeyProvider::createKey(std::shared_ptr<State> state) {
    QByteArray key(32, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(key.size())) != 1)
        throw BookKeyUnavailableError("the random source failed to make a book key");
    // The key is returned only once the write has succeeded, so no book gets sealed with a key
    // that was never stored.
    co_await state->storage->write(itemName, QString::fromLatin1(key.toBase64()));
    co_return key;
}
