/*
 * Filters an edit of a year field down to digits, then checks the bound on the first four; with
 * 2024 as current year, "2025" gives back the old text and "20245" becomes "2024".
 */
#include "shared/widget/year_input.h"

namespace velmora {

QString tahunMaksimalFormat(const QString& oldText, const QString& newText, int currentYear) {
    if (newText.isEmpty())
        return newText;
    bool ok = false;
    const int year = newText.left(4).toInt(&ok);
    if (!ok || year > currentYear)
        return oldText;
    return newText;
}

QString applyYearEdit(const QString& oldText, const QString& newText, int currentYear) {
    QString digits;
    digits.reserve(newText.size());
    for (const QChar c : newText) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return tahunMaksimalFormat(oldText, digits, currentYear).left(4);
}

} // namespace velmora
