// Public images (covers, banners, logos, photos): a small picture per id, drawn once and kept.
// Ids that begin with "rusak" answer 404, for the screens' broken-image states.

#include "fake_routes.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

struct PublicImages {
    QHash<QString, QByteArray> png;
};

QByteArray drawPng(const QString& id) {
    const bool wide = id.startsWith(QLatin1String("banner"));
    QImage image(wide ? QSize(600, 250) : QSize(200, 300), QImage::Format_RGB32);
    const uint hash = qHash(id);
    image.fill(QColor::fromHsv(int(hash % 360), 120, 220));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, id);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

FAKE_SERVICE_ROUTES(public_assets) {
    service.route(
        "GET", "/asset/public/:id",
        [&service](FakeRequest& request) {
            const QString id = request.param("id");
            if (id.startsWith(QLatin1String("rusak")))
                return FakeResponse::error(404, "Berkas tidak ditemukan");
            QByteArray& png = service.state<PublicImages>().png[id];
            if (png.isEmpty())
                png = drawPng(id);
            FakeResponse response;
            response.body = png;
            response.header("Content-Type", "image/png");
            response.header("Cache-Control", "public, max-age=86400");
            return response;
        },
        FakeAccess::Open);
}
