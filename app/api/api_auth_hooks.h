#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The stored sign-in tokens as the interceptor sees them.
struct StoredTokens {
    std::optional<QString> access;
    std::optional<QString> refresh;
};

// What the sign-in interceptor needs of the rest of the application: the token storage and the
// navigator. The defaults are wired to the application's services; tests may replace them.
struct ApiAuthHooks {
    std::function<QCoro::Task<StoredTokens>()> readTokens;
    // Stores "access" then "refresh" in one write; an absent value removes its key.
    std::function<QCoro::Task<>(std::optional<QString> access, std::optional<QString> refresh)>
        writeTokens;
    std::function<QCoro::Task<>()> clearAuthStorage;
    std::function<QString()> currentRoute;
    std::function<void(const QString& route)> replaceStack; // not awaited
};
