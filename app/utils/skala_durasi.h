#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// Axis of the reading-time chart, in minutes.
class VELMORA_APP_EXPORT SkalaDurasi {
public:
    // 30 for 0 or less; the first of 30, 60, 90, 180 not below x; above that, multiples of 180.
    static double batasAtas(double minutes);
    // "45m" under an hour; "1j", "1,5j" from an hour on.
    static QString label(double minutes);
};

} // namespace velmora
