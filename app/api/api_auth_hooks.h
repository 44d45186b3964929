#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The stored sign-in tokens as the interceptor sees them.
struct StoredTokens {
    std::optional<QString> access;
    std::optional<QString> refresh;
};

// What the sign-in interceptor needs of the rest of the application: the token storage and the
// navigator. applicationAuthHooks() wires them to the preference store and the navigator; tests
// may replace single hooks.
struct ApiAuthHooks {
    std::function<QCoro::Task<StoredTokens>()> readTokens;
    // Changes when a sign-out starts; noted before a renewal.
    std::function<quint64()> authGeneration;
    // Stores "access" then "refresh" in one write (an absent value removes its key) unless a
    // sign-out began after `generation`; false then, and nothing is written.
    std::function<QCoro::Task<bool>(quint64 generation, std::optional<QString> access,
                                    std::optional<QString> refresh)>
        writeTokens;
    std::function<QCoro::Task<>()> clearAuthStorage;
    std::function<QString()> currentRoute;
    std::function<void(const QString& route)> replaceStack; // not awaited
};

VELMORA_APP_EXPORT ApiAuthHooks applicationAuthHooks();
