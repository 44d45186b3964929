#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>

// Money of a custom token purchase. A token costs 100 rupiah; a typed count can be as large as a
// 64-bit integer, whose price no longer fits one, so the price is checked before it is computed.
namespace topup_amount {

inline constexpr qint64 kRupiahPerToken = 100;

// The number of tokens in a typed text: every character that is not a digit is dropped; an empty
// rest gives 0, one beyond the 64-bit range the largest count (which no price fits).
VELMORA_APP_EXPORT qint64 tokensFromTyped(const QString& typed);

// The price in rupiah of `tokens` tokens, or nullopt when it does not fit a signed 64-bit integer
// (or the count is negative).
VELMORA_APP_EXPORT std::optional<qint64> rupiahForTokens(qint64 tokens);

// What the purchase screen shows when rupiahForTokens() refuses a count.
VELMORA_APP_EXPORT QString amountTooLargeMessage();

} // namespace topup_amount
