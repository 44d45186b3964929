#pragma once

#include "velmora_app.h"

// The sign-in state kept between runs: the two tokens, and the end of the sign-in.

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

namespace velmora {

struct Tokens {
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
};

// Reads "access", then "refresh".
VELMORA_APP_EXPORT QCoro::Task<Tokens> getTokens();

// Ends the local sign-in: "isLogin" false, both tokens empty texts; the other keys stay.
// Also starts a new sign-out generation (see writeRenewedTokens).
VELMORA_APP_EXPORT QCoro::Task<> clearAuthStorage();

// Changes each time clearAuthStorage() starts. A token renewal notes it before it asks for new
// tokens and hands it to writeRenewedTokens().
VELMORA_APP_EXPORT quint64 authGeneration();

// Stores renewed tokens ("access", then "refresh"; an absent value removes its key) unless a
// sign-out began after `generation` was noted: then nothing is written and the result is false.
// A sign-out that begins while the tokens are being written has the tokens emptied again.
VELMORA_APP_EXPORT QCoro::Task<bool> writeRenewedTokens(quint64 generation,
                                                        std::optional<QString> accessToken,
                                                        std::optional<QString> refreshToken);

} // namespace velmora
