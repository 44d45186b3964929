/*
 * Keeps the access and refresh tokens and the "isLogin" flag in SharedPreferencesManager. Sign-in,
 * sign-out, renewal and reload each queue an action under one chain key, while getTokens() reads
 * directly. Sign-in and sign-out raise the generation counter before they queue, which lets a
 * renewal that is already waiting see, at its turn, that its session is over.
 */
#include "services/auth_storage.h"

#include "utils/keyed_chain.h"

#include <QDebug>

#include <exception>

namespace velmora {

namespace {

const QString kChain = QStringLiteral("tokens");

// Lives in memory only and starts at 0 in each run, so a generation is comparable only within one
// process.
quint64& generationCounter() {
    static quint64 generation = 0;
    return generation;
}

KeyedChain& tokenChain() {
    static KeyedChain chain;
    return chain;
}

// An absent token becomes an invalid QVariant, which removes the key, while an empty QString stays
// a valid value and is stored as empty text. The rollback and the sign-out rely on the second
// form.
PrefEntries tokenEntries(const std::optional<QString>& access,
                         const std::optional<QString>& refresh) {
    PrefEntries entries;
    entries.append({QStringLiteral("access"), access ? QVariant(*access) : QVariant()});
    entries.append({QStringLiteral("refresh"), refresh ? QVariant(*refresh) : QVariant()});
    return entries;
}

QCoro::Task<> writeSignIn(QString access, QString refresh, PrefEntries entries) {
    std::exception_ptr error;
    try {
        co_await SharedPreferencesManager::writePrefs(tokenEntries(access, refresh));
    } catch (...) {
        // Kept for later because C++ allows no co_await inside a catch block, and the rollback has
        // to wait for a write.
        error = std::current_exception();
    }
    if (error) {
        // Whatever got in is no session without "isLogin"; leave no token of it either.
        try {
            co_await SharedPreferencesManager::writePrefs(tokenEntries(QString(), QString()));
        } catch (const std::exception&) {
            // Only logged, so the caller gets the error of the first write, not that of the
            // rollback.
            qDebug() << "Sign-in tokens not rolled back";
        }
        std::rethrow_exception(error);
    }
    entries.append({QStringLiteral("isLogin"), true});
    co_await SharedPreferencesManager::writePrefs(std::move(entries));
}

QCoro::Task<> writeSignOut() {
    PrefEntries entries;
    entries.append({QStringLiteral("isLogin"), false});
    entries.append({QStringLiteral("access"), QString()});
    entries.append({QStringLiteral("refresh"), QString()});
    co_await SharedPreferencesManager::writePrefs(std::move(entries));
}

QCoro::Task<RenewalWrite> writeRenewal(quint64 generation, std::optional<QString> access,
                                       std::optional<QString> refresh) {
    // For example, a renewal notes 4 and a sign-out raises the counter to 5 while the renewal
    // waits: 4 differs from 5, so the old session's tokens are not written. Checking before the
    // queue would miss this.
    if (generation != authGeneration())
        co_return RenewalWrite::Superseded;
    RenewalWrite written = RenewalWrite::Stored;
    try {
        co_await SharedPreferencesManager::writePrefs(tokenEntries(access, refresh));
    } catch (const SecureStoreError& e) {
        // The service has spent the old refresh token: dropping the new pair would end a
        // session that is fine. It stays in memory; only the keychain lags behind.
        qDebug() << "Renewed tokens kept in memory only:" << e.what();
        SharedPreferencesManager::holdUnsaved(tokenEntries(access, refresh));
        written = RenewalWrite::HeldUnsaved;
    }
    // A sign-out asked for meanwhile runs next in the chain and empties them again.
    if (generation != authGeneration())
        co_return RenewalWrite::Superseded;
    co_return written;
}

QCoro::Task<Tokens> readFromKeychain() {
    Tokens tokens;
    tokens.accessToken = co_await SharedPreferencesManager::reloadSecret(QStringLiteral("access"));
    tokens.refreshToken =
        co_await SharedPreferencesManager::reloadSecret(QStringLiteral("refresh"));
    co_return tokens;
}

} // namespace

// Does not join the chain, so it does not wait for token writes that are still queued there.
QCoro::Task<Tokens> getTokens() {
    Tokens tokens;
    tokens.accessToken =
        co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("access"));
    tokens.refreshToken =
        co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("refresh"));
    co_return tokens;
}

QCoro::Task<> storeSignIn(QString accessToken, QString refreshToken, PrefEntries entries) {
    ++generationCounter();
    // writeSignIn() takes its arguments by value, so the coroutine owns its copies and does not
    // depend on this lambda staying alive while it is suspended.
    auto action = [access = std::move(accessToken), refresh = std::move(refreshToken),
                   entries = std::move(entries)] { return writeSignIn(access, refresh, entries); };
    co_await tokenChain().run(kChain, std::move(action));
}

QCoro::Task<> clearAuthStorage() {
    ++generationCounter();
    auto action = [] { return writeSignOut(); };
    co_await tokenChain().run(kChain, std::move(action));
}

quint64 authGeneration() {
    return generationCounter();
}

QCoro::Task<Tokens> reloadTokens() {
    auto action = [] { return readFromKeychain(); };
    co_return co_await tokenChain().run(kChain, std::move(action));
}

QCoro::Task<RenewalWrite> writeRenewedTokens(quint64 generation, std::optional<QString> accessToken,
                                             std::optional<QString> refreshToken) {
    // Carries the noted generation along unchecked; writeRenewal() compares it when its turn
    // comes.
    auto action = [generation, access = std::move(accessToken), refresh = std::move(refreshToken)] {
        return writeRenewal(generation, access, refresh);
    };
    co_return co_await tokenChain().run(kChain, std::move(action));
}

} // namespace velmora
