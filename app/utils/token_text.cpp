/*
 * Cuts a balance at its first dot; ".5" gives "0".
 */
#include "utils/token_text.h"

namespace velmora {

QString teksSaldoToken(const QString& token) {
    const QString whole = token.section(QLatin1Char('.'), 0, 0);
    return whole.isEmpty() ? QStringLiteral("0") : whole;
}

} // namespace velmora
