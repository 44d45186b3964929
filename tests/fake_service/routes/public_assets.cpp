// Public assets: library logos, members' photos and the libraries' rules documents. Anyone may
// fetch them; the client sends no bearer for these.
#include "fake_routes.h"
#include "fake_sample_pdf.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray smallPng() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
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
        [](FakeRequest& request) {
            const QString id = request.param(QStringLiteral("id"));
            if (id.startsWith(QLatin1String("tata-tertib-"))) {
                FakeResponse response;
                response.body = fake::makeSamplePdf(QStringLiteral("Tata Tertib"), 3);
                response.headers.append({"Content-Type", "application/pdf"});
                return response;
            }
            if (id.startsWith(QLatin1String("foto-")) || id.startsWith(QLatin1String("logo"))) {
                FakeResponse response;
                response.body = smallPng();
                response.headers.append({"Content-Type", "image/png"});
                return response;
            }
            return FakeResponse::error(404, QStringLiteral("Berkas tidak ditemukan"));
        },
        FakeAccess::Open);
}
