#pragma once

#include "velmora_app.h"

#include <QColor>
#include <QString>

namespace velmora {

// Black for a light background (relative luminance above 0.75), white otherwise.
VELMORA_APP_EXPORT QColor calculateLuminance(const QColor& background);

// A stable colour per category name, the same for any case and surrounding spaces.
class VELMORA_APP_EXPORT KategoriWarna {
public:
    static QColor dari(const QString& nama);
};

} // namespace velmora
