#include "api/topup/topup_amount.h"

#include <limits>

namespace topup_amount {

qint64 tokensFromTyped(const QString& typed) {
    QString digits;
    digits.reserve(typed.size());
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    // Only digits are left, so a failed reading is a count beyond 64 bits: it stays too large
    // (and is refused with the "too large" message) instead of becoming 0 tokens.
    return ok ? value : std::numeric_limits<qint64>::max();
}

std::optional<qint64> rupiahForTokens(qint64 tokens) {
    if (tokens < 0 || tokens > std::numeric_limits<qint64>::max() / kRupiahPerToken)
        return std::nullopt;
    return tokens * kRupiahPerToken;
}

QString amountTooLargeMessage() {
    return QStringLiteral("Jumlah token terlalu besar. Masukkan jumlah yang lebih kecil.");
}

} // namespace topup_amount
