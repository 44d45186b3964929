#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// The edit rule of the publication-year fields, applied to every edit in this order: drop every
// character that is not a digit, refuse the edit when its first four digits make a year after
// the current one (the field keeps its previous text), then cut to four characters.
// The length limit comes last on purpose: a pasted "19a84" must give "1984", not "198".
VELMORA_APP_EXPORT QString applyYearEdit(const QString& oldText, const QString& newText,
                                         int currentYear);

// The year bound alone: the new text is accepted when empty, or when its first four places read
// as a whole number not after `currentYear`; otherwise the old text stays.
VELMORA_APP_EXPORT QString tahunMaksimalFormat(const QString& oldText, const QString& newText,
                                               int currentYear);

} // namespace velmora
