// Public images (covers, logos, banners): a small generated PNG for every id, except ids that
// start with "hilang-", which are missing (404) so screens can show their placeholders.

#include "fake_routes.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray samplePng() {
    static const QByteArray bytes = [] {
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(QColor(0x2e, 0x7d, 0x32));
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    }();
    return bytes;
}

} // namespace

FAKE_SERVICE_ROUTES(public_assets) {
    service.route(
        "GET", "/asset/public/:id",
        [](FakeRequest& request) {
            if (request.param("id").startsWith(QStringLiteral("hilang-")))
                return FakeResponse::error(404, "Aset tidak ditemukan");
            return FakeResponse::text(200, samplePng(), "image/png");
        },
        FakeAccess::Open);
}
