#pragma once

#include "velmora_app.h"

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

namespace velmora::qr {

// Whether the text fits a QR symbol at error-correction level L.
VELMORA_APP_EXPORT bool canEncode(const QString& text);

// The symbol of `text` (level L, version chosen from the data) as black square modules on a
// transparent square of `size` pixels with a blank `margin` on every side. Modules are whole
// pixels so the code stays crisp; the symbol is centred in what is left. A null image when the
// text does not fit.
VELMORA_APP_EXPORT QImage render(const QString& text, int size = 200, int margin = 10);

// The image address of the QR provider for `text` ("image://qr/<hex of the UTF-8>").
VELMORA_APP_EXPORT QString imageSource(const QString& text);

// The "qr" image provider of the engine.
class VELMORA_APP_EXPORT ImageProvider : public QQuickImageProvider {
public:
    ImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace velmora::qr
