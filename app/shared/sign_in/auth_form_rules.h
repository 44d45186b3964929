#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>

// The one e-mail test of the sign-in side: the whole text, untrimmed and case-sensitive, must match
// the address pattern (recovery and registration apply it to the text as typed).
VELMORA_APP_EXPORT bool isValidEmail(const QString& text);

// The first password rule that `password` breaks, or nothing when it is empty or meets all five
// (length in UTF-16 units, ASCII letter classes, a digit, one of twenty symbols).
VELMORA_APP_EXPORT std::optional<QString> validasiPasswordBaru(const QString& password);
