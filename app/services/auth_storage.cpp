#include "services/auth_storage.h"

#include "services/shared_preferences_manager.h"

namespace velmora {

namespace {

quint64& generationCounter() {
    static quint64 generation = 0;
    return generation;
}

PrefEntries tokenEntries(const std::optional<QString>& access,
                         const std::optional<QString>& refresh) {
    PrefEntries entries;
    entries.append({QStringLiteral("access"), access ? QVariant(*access) : QVariant()});
    entries.append({QStringLiteral("refresh"), refresh ? QVariant(*refresh) : QVariant()});
    return entries;
}

} // namespace

QCoro::Task<Tokens> getTokens() {
    Tokens tokens;
    tokens.accessToken =
        co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("access"));
    tokens.refreshToken =
        co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("refresh"));
    co_return tokens;
}

QCoro::Task<> clearAuthStorage() {
    ++generationCounter();
    PrefEntries entries;
    entries.append({QStringLiteral("isLogin"), false});
    entries.append({QStringLiteral("access"), QString()});
    entries.append({QStringLiteral("refresh"), QString()});
    co_await SharedPreferencesManager::writePrefs(std::move(entries));
}

quint64 authGeneration() {
    return generationCounter();
}

QCoro::Task<bool> writeRenewedTokens(quint64 generation, std::optional<QString> accessToken,
                                     std::optional<QString> refreshToken) {
    if (generation != authGeneration())
        co_return false;
    co_await SharedPreferencesManager::writePrefs(tokenEntries(accessToken, refreshToken));
    if (generation == authGeneration())
        co_return true;
    // A sign-out ran while these were written; its empty tokens must be what stays.
    co_await SharedPreferencesManager::writePrefs(tokenEntries(QString(), QString()));
    co_return false;
}

} // namespace velmora
