#pragma once

#include <QColor>
#include <QString>

namespace velmora {

// Black for a light background (relative luminance above 0.75), white otherwise.
QColor calculateLuminance(const QColor& background);

// A stable colour per category name, the same for any case and surrounding spaces.
class KategoriWarna {
public:
    static QColor dari(const QString& nama);
};

} // namespace velmora
