/*
 * Picks the upper end of a reading-time axis and writes durations as short labels, both by pure
 * arithmetic on minutes.
 */
#include "utils/skala_durasi.h"

#include <array>
#include <cmath>

namespace velmora {

double SkalaDurasi::batasAtas(double minutes) {
    if (minutes <= 0)
        return 30;
    for (const double step : std::array<double, 4>{30, 60, 90, 180}) {
        if (minutes <= step)
            return step;
    }
    // 200 / 180 is about 1.11, rounded up to 2, which gives 360.
    return std::ceil(minutes / 180) * 180;
}

QString SkalaDurasi::label(double minutes) {
    if (minutes < 60)
        return QString::number(std::round(minutes) + 0.0, 'f', 0) +
               QLatin1Char('m'); // + 0.0: never "-0"
    const double hours = minutes / 60;
    const double whole = std::round(hours);
    // Within 3 minutes of a full hour the decimal is dropped: 62 gives "1j", while 90 gives
    // "1,5j".
    if (std::abs(hours - whole) < 0.05)
        return QString::number(whole, 'f', 0) + QLatin1Char('j');
    return QString::number(hours, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QLatin1Char('j');
}

} // namespace velmora
