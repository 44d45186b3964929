#include "utils/money_text.h"

#include <QLocale>

#include <cmath>

namespace velmora {

QString formatRupiah(std::optional<qint64> amount) {
    const qint64 value = amount.value_or(0);
    // Built by hand: locale formatting may use other separators or spaces.
    QString digits = QString::number(value);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return QStringLiteral("Rp ") + (negative ? QStringLiteral("-") : QString()) + digits;
}

std::optional<QString> tokenBalanceText(const std::optional<QString>& token) {
    if (!token)
        return std::nullopt;
    const qsizetype dot = token->indexOf(u'.');
    return dot < 0 ? *token : token->left(dot);
}

QString formatTokenCount(std::optional<double> count) {
    if (!count || !std::isfinite(*count))
        return QStringLiteral("0");
    // The shortest digits that read back as the same number, never an exponent: 0.1, not
    // 0.10000000000000001.
    return QString::number(*count, 'f', QLocale::FloatingPointShortest);
}

} // namespace velmora
