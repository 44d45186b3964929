#pragma once

#include "velmora_app.h"

#include <QString>

// Book ids become file names in the store directory. An id that could name anything else (empty,
// "." or "..", holding "/", "\" or NUL, or the name of the database or its journal files kept
// beside the books), or that is too long for a file name, is refused with InvalidBookIdError;
// returns the id.
VELMORA_APP_EXPORT const QString& checkedBookId(const QString& id);
