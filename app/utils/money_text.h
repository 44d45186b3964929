#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>

namespace velmora {

// "Rp 1.500": whole rupiah with a "." before every full group of three digits; absent is Rp 0.
VELMORA_APP_EXPORT QString formatRupiah(std::optional<qint64> amount);

// The profile's token balance as shown: its decimal text cut at the first "."; nullopt when the
// balance is absent.
VELMORA_APP_EXPORT std::optional<QString> tokenBalanceText(const std::optional<QString>& token);

// A token count in its plain decimal form ("150", "12.5"); 0 when absent or not a number.
VELMORA_APP_EXPORT QString formatTokenCount(std::optional<double> count);

} // namespace velmora
