/*
 * Installs canned answers on a FakeService for the token check, images, library lookup, sign-in
 * and profile. Each install function adds one route, and the answers share the ids of one library
 * and one member. Sign-in also registers that member with the service's auth store, then looks him
 * up and issues his tokens there, while the token check and the profile take the member from the
 * request.
 */
#include "journey_routes.h"

#include "fake_auth.h"

#include <QBuffer>
#include <QImage>

namespace journey {

wire::Json libraryL() {
    return {{"id", kLibraryId},        {"kode", kLibraryCode},
            {"nama", kLibraryName},    {"namaPerguruanTinggi", "Universitas Contoh"},
            {"warnaDasar", "#1E88E5"}, {"assetLogo", {{"id", "logo-1"}}}};
}

void installValidate(FakeService& service, int macosVersionCode) {
    service.route(
        "POST", "/auth/validate",
        [macosVersionCode](FakeRequest& request) {
            // Anyone may ask; a bearer token that is no longer valid is refused.
            if (!request.bearer().isEmpty() && !request.memberId)
                return FakeResponse::error(401, "Token kedaluwarsa");
            // The version code is fixed when the route is installed: with the default of 1, each
            // accepted request is told versionCode 1.
            return FakeResponse::result({{"version",
                                          {{"macos",
                                            {{"versionCode", macosVersionCode},
                                             {"versionName", "1.0.0"},
                                             {"updatedAt", "2024-06-01"}}}}}});
        },
        FakeAccess::Open);
}

void installPublicAssets(FakeService& service) {
    service.route(
        "GET", "/asset/public/:id",
        [](FakeRequest&) {
            // A new QImage has uninitialised pixels, so it is filled before encoding, with the
            // same #1E88E5 that libraryL gives as warnaDasar.
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(QColor(0x1E, 0x88, 0xE5));
            QByteArray png;
            // The buffer writes into `png` and has to be open before the image is saved to it.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return FakeResponse::text(200, png, "image/png");
        },
        FakeAccess::Open);
}

void installLibraryLookup(FakeService& service) {
    service.route(
        "GET", "/perpustakaan/:kode",
        [](FakeRequest& request) {
            // The comparison is case-sensitive: a kode of "ab12" gets the 404.
            if (request.param(QStringLiteral("kode")) == QLatin1String(kLibraryCode))
                return FakeResponse::result(libraryL());
            return FakeResponse::error(404, "Kode tidak ditemukan");
        },
        FakeAccess::Open);
}

void installLogin(FakeService& service) {
    FakeMember member;
    member.id = kMemberId;
    member.username = kMemberUsername;
    // The store holds the SHA-256 hex, and the handler compares it with the body's password as
    // sent, so a client has to send the hash, not the plain text.
    member.passwordHash = FakeAuth::sha256Hex(kMemberPassword);
    member.perpustakaanId = kLibraryId;
    service.auth().addMember(member);

    service.route(
        "POST", "/auth/login",
        [&service](FakeRequest& request) {
            const wire::Json body = request.json();
            const QString username = QString::fromStdString(body.value("username", ""));
            const QString password = QString::fromStdString(body.value("password", ""));
            const wire::Json user{{"id", kMemberId},
                                  {"role", {{"nama", "Anggota"}}},
                                  {"perpustakaan", {{"id", kLibraryId}}}};
            // The two special names are answered before the member lookup, so their password is
            // not checked. This one copies the member's answer, changes just the role and adds
            // fixed tokens that the auth store did not issue.
            if (username == QLatin1String("admin")) {
                wire::Json admin = user;
                admin["role"]["nama"] = "Admin";
                return FakeResponse::result(
                    {{"user", admin}, {"token", {{"accessToken", "X"}, {"refreshToken", "Y"}}}});
            }
            if (username == QLatin1String("tanpa-token"))
                return FakeResponse::result({{"user", user}});
            const FakeMember* known = service.auth().memberByUsername(username);
            if (!known || known->passwordHash != password)
                return FakeResponse::error(400, "Username atau password salah");
            const FakeTokens tokens = service.auth().issueTokens(known->id);
            return FakeResponse::result(
                {{"user", user},
                 {"token",
                  {{"accessToken", tokens.accessToken}, {"refreshToken", tokens.refreshToken}}}});
        },
        FakeAccess::Open);
}

void installShellBasics(FakeService& service) {
    service.route(
        "GET", "/auth/profile",
        [](FakeRequest& request) {
            // The id follows the member of the request, while the name and token are the same for
            // everyone.
            return FakeResponse::result({{"id", request.memberId.value_or(QString())},
                                         {"nama", "Budi Santoso"},
                                         {"token", "10"}});
        },
        FakeAccess::Member);
}

} // namespace journey
