// Public assets: covers, logos, banners, members' photos and the libraries' rules documents.
// Anyone may fetch them; the client sends no bearer for these. Ids that start with "hilang-" are
// missing (404) so screens can show their placeholders.
#include "fake_routes.h"
#include "fake_sample_pdf.h"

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
            const QString id = request.param(QStringLiteral("id"));
            if (id.startsWith(QStringLiteral("hilang-")))
                return FakeResponse::error(404, "Aset tidak ditemukan");
            if (id.startsWith(QLatin1String("tata-tertib-"))) {
                FakeResponse response;
                response.body = fake::makeSamplePdf(QStringLiteral("Tata Tertib"), 3);
                response.headers.append(
                    {QByteArray("Content-Type"), QByteArray("application/pdf")});
                return response;
            }
            return FakeResponse::text(200, samplePng(), "image/png");
        },
        FakeAccess::Open);
}
