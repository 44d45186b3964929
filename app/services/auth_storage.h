#pragma once

#include "velmora_app.h"

// The sign-in state kept between runs: the two tokens, and the end of the sign-in.
// Every token write (sign-in, renewal, sign-out) runs in one ordered chain, one after another in
// the order they were asked for.

#include "services/shared_preferences_manager.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

namespace velmora {

struct Tokens {
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
};

// Reads "access", then "refresh" (from memory once they were read or written).
VELMORA_APP_EXPORT QCoro::Task<Tokens> getTokens();

// Stores a new sign-in: the tokens first, then `entries`, then "isLogin" true last, so a
// keychain that refuses the tokens (SecureStoreError is thrown) leaves no half sign-in behind.
// Starts a new session generation.
VELMORA_APP_EXPORT QCoro::Task<> storeSignIn(QString accessToken, QString refreshToken,
                                             PrefEntries entries);

// Ends the local sign-in: "isLogin" false, both tokens empty texts; the other keys stay.
// Starts a new session generation.
VELMORA_APP_EXPORT QCoro::Task<> clearAuthStorage();

// Changes each time a sign-in or a sign-out starts. A token renewal notes it before it asks for
// new tokens and hands it to writeRenewedTokens().
VELMORA_APP_EXPORT quint64 authGeneration();

// The tokens as the keychain holds them now, past memory (another copy of the app on the same
// data may have renewed them), read in the chain after the writes asked for before.
VELMORA_APP_EXPORT QCoro::Task<Tokens> reloadTokens();

enum class RenewalWrite {
    Stored,
    // The keychain refused them: the session goes on with them in memory, and the next write of
    // the tokens (the next renewal) asks the keychain again.
    HeldUnsaved,
    Superseded, // the session changed after `generation`; nothing was written
};

// Stores renewed tokens ("access", then "refresh"; an absent value removes its key) unless the
// session changed after `generation` was noted. The generation is checked right before the
// write, in the chain.
VELMORA_APP_EXPORT QCoro::Task<RenewalWrite>
writeRenewedTokens(quint64 generation, std::optional<QString> accessToken,
                   std::optional<QString> refreshToken);

} // namespace velmora
