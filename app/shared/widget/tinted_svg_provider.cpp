/*
 * Draws a bundled SVG and recolours it, taking both the colour and the resource path from the
 * image id. An id that yields no valid colour or drawing gives a null image.
 */
#include "shared/widget/tinted_svg_provider.h"

#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>

namespace velmora {

TintedSvgProvider::TintedSvgProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedSvgProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The first slash splits the id: "2b57ae/assets/icons/coin.svg" gives the colour #2b57ae and
    // the resource ":/assets/icons/coin.svg".
    const qsizetype slash = id.indexOf(u'/');
    const QColor color(u'#' + id.left(slash));
    // Only bundled resources are drawn: the path never reaches the file system.
    QSvgRenderer renderer(QStringLiteral(":/") + id.mid(slash + 1));
    if (slash <= 0 || !color.isValid() || !renderer.isValid()) {
        if (size)
            *size = QSize();
        return {};
    }
    QSize target = renderer.defaultSize();
    // With one dimension requested, the other follows the drawing's proportions: a 24 by 12
    // drawing asked for at width 48 becomes 48 by 24.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = requestedSize;
    else if (requestedSize.width() > 0)
        target = QSize(requestedSize.width(),
                       qMax(1, requestedSize.width() * target.height() / qMax(1, target.width())));
    else if (requestedSize.height() > 0)
        target = QSize(qMax(1, requestedSize.height() * target.width() / qMax(1, target.height())),
                       requestedSize.height());
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // SourceIn keeps the alpha already drawn and replaces its colour, which is why the image must
    // start out transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    if (size)
        *size = target;
    return image;
}

void TintedSvgProvider::installInto(QQmlEngine* engine) {
    if (engine && !engine->imageProvider(QLatin1String(name)))
        engine->addImageProvider(QLatin1String(name), new TintedSvgProvider);
}

} // namespace velmora
