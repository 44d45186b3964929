#pragma once

#include "velmora_app.h"

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

namespace velmora::qr {

// Whether the text fits a QR symbol at error-correction level L.
VELMORA_APP_EXPORT bool canEncode(const QString& text);

// The symbol of `text` (level L, version chosen from the data) as black square modules on an
// opaque white square of `size` pixels, with a blank `margin` and at least four modules of quiet
// zone on every side (the square grows when `size` cannot hold them at one pixel a module).
// Modules are whole pixels so the code stays crisp; the symbol is centred. A null image when the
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
