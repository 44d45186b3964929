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

// How a renewal's token write ended (a store failure throws instead).
enum class TokenWrite {
    Stored,
    Superseded, // a sign-out or a new sign-in came first; nothing of this renewal stays
};

// What the sign-in interceptor needs of the rest of the application: the token storage and one
// "session expired" hook. The API layer knows neither the storage nor any screen: the
// composition root hands the hooks in (installSignInHooks in sign_in_hooks.h). Until then the
// client sends no bearer and a refused session changes nothing.
struct ApiAuthHooks {
    std::function<QCoro::Task<StoredTokens>()> readTokens;
    // The tokens as the store holds them now, past any copy in memory: another copy of the app
    // on the same data may have renewed them. Optional.
    std::function<QCoro::Task<StoredTokens>()> reloadTokens;
    // Changes with every sign-in and sign-out; noted before a renewal.
    std::function<quint64()> authGeneration;
    // Stores "access" then "refresh" (an absent value removes its key) unless the session
    // changed after `generation`.
    std::function<QCoro::Task<TokenWrite>(quint64 generation, std::optional<QString> access,
                                          std::optional<QString> refresh)>
        writeTokens;
    std::function<QCoro::Task<>()> clearAuthStorage;
    // Called after the local sign-in state was cleared because the service refused the session.
    std::function<void()> sessionExpired;
};
