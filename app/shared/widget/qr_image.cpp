/*
 * Encodes text with libqrencode and paints the symbol into an image. For QML the text travels
 * inside the image address: imageSource() writes it as hex, and requestImage() decodes it and
 * calls render().
 */
#include "shared/widget/qr_image.h"

#include <qrencode.h>

#include <QPainter>

#include <algorithm>
#include <memory>

namespace velmora::qr {

namespace {

// The library allocates the code, so it has to be released with QRcode_free rather than delete.
struct FreeCode {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using CodePtr = std::unique_ptr<QRcode, FreeCode>;

CodePtr encode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // 8-bit mode takes the bytes as they are, NUL included.
    return CodePtr(QRcode_encodeData(int(bytes.size()),
                                     reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     QR_ECLEVEL_L));
}

} // namespace

bool canEncode(const QString& text) {
    return !text.isEmpty() && encode(text) != nullptr;
}

QImage render(const QString& text, int size, int margin) {
    if (text.isEmpty())
        return {};
    const CodePtr code = encode(text);
    if (!code)
        return {};
    const int modules = code->width;
    // Scanners need dark modules on a light ground with a quiet zone of four modules around
    // the symbol, whatever the theme behind the image.
    const int quietModules = 4;
    // Takes the smaller of two fits, one for the margin and one for the quiet zone. For 21
    // modules, size 200 and margin 10 these are 180/21 = 8 and 200/29 = 6, so a cell is 6 pixels,
    // the symbol 126 and the origin 37. At size 20 the cell is held at 1 and the side grows to 29.
    const int cell =
        std::max(1, std::min((size - 2 * margin) / modules, size / (modules + 2 * quietModules)));
    const int symbol = cell * modules;
    const int side = std::max(size, symbol + 2 * quietModules * cell);
    const int origin = (side - symbol) / 2;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // Only the lowest bit of a module byte tells dark from light; the other bits describe
            // its role in the symbol.
            if (code->data[y * modules + x] & 1)
                painter.fillRect(origin + x * cell, origin + y * cell, cell, cell, Qt::black);
        }
    }
    return image;
}

QString imageSource(const QString& text) {
    // Hex digits need no escaping in an address, whatever characters the text holds.
    return QStringLiteral("image://qr/") + QString::fromLatin1(text.toUtf8().toHex());
}

ImageProvider::ImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString text = QString::fromUtf8(QByteArray::fromHex(id.toLatin1()));
    // Only the requested width counts, as the image is square; without one the side is 200 and the
    // margin 10.
    const int side = requestedSize.width() > 0 ? requestedSize.width() : 200;
    QImage image = render(text, side, side / 20);
    if (size)
        *size = image.size();
    return image;
}

} // namespace velmora::qr
