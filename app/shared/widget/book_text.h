#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// Price shown on the book cards: a space, then the number of tokens when the text reads as a
// whole number above 0, otherwise the word "Gratis".
VELMORA_APP_EXPORT QString hargaTeks(const QString& priceTokens);

// Initials of a category name: the first user-perceived character of the first word, followed
// by that of the second word, upper-cased; "-" for a blank name.
VELMORA_APP_EXPORT QString kategoriInisial(const QString& name);

} // namespace velmora
