#pragma once

#include "velmora_app.h"

#include <QColor>
#include <QString>

namespace velmora {

// Black for a light background (relative luminance above 0.75), white otherwise.
VELMORA_APP_EXPORT QColor calculateLuminance(const QColor& background);

// Black or white, whichever stands further from both colours (the lower of its two contrast
// ratios the higher): a focus ring drawn between the ground and a filled control must stand out
// from each.
VELMORA_APP_EXPORT QColor standingOutFrom(const QColor& first, const QColor& second);

// A stable colour per category name, the same for any case and surrounding spaces.
class VELMORA_APP_EXPORT KategoriWarna {
public:
    static QColor dari(const QString& nama);
};

} // namespace velmora
