#pragma once

#include "velmora_app.h"

#include <QtGlobal>

#include <functional>

// Spreads the chunks of one opening over the cipher's own thread pool and returns when all are
// done (so a book opened from a global-pool worker can still spread its chunks).
VELMORA_APP_EXPORT void spreadChunks(qsizetype count, const std::function<void(qsizetype)>& body);
