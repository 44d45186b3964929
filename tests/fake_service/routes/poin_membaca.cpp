// Reading points: a book's reading status per member and the member's review of it.
#include "fake_body_checks.h"
#include "fake_routes.h"
#include "routes/fake_account_data.h"
#include "routes/fake_reading_points_data.h"

using fake_reading_points::FakeReadingPointsState;
using fake_reading_points::kPages;
using wire::Json;

namespace {

// The title and cover id are derived from the id, so any id yields a book and no route here
// answers 404 for one. The page count is kPages, the same number the reading status is worked out
// with.
Json book(const QString& id) {
    return {{"id", id.toStdString()},
            {"judul", "Buku " + id.toStdString()},
            {"jumlahHalaman", kPages},
            {"tahunTerbit", "2022"},
            {"penulis", "Penulis Contoh"},
            {"hargaBeli", 0},
            {"hargaSewa", 200},
            {"namaPenerbitReal", nullptr},
            {"peringatan", false},
            {"keterangan", nullptr},
            {"assetSampulId", "sampul-" + id.toStdString()},
            {"promo", nullptr}};
}

// Shared by the GET and POST routes. It reads the stored review, so a new one must be saved before
// this is called for the answer to show it.
Json review(FakeService& service, const QString& memberId, const QString& bookId) {
    const Json& profile = fake_account::profileOf(service, memberId);
    // Only the named profile fields are copied; whatever else the profile holds stays out of the
    // answer.
    Json user = fake_account::pick(profile, {"id", "username", "passwordUpdatedAt", "email", "nama",
                                             "jenisKelamin", "noTelepon", "urlFotoProfil",
                                             "tokenForgotPassword", "tokenForgotPasswordExpiredAt",
                                             "token"});
    user["isAktif"] = true;
    const auto& reviews = service.state<FakeReadingPointsState>().reviews;
    // Reviews are keyed by member and book together, so one member never sees another's text here.
    const auto it = reviews.find({memberId, bookId});
    // A book not yet reviewed is no error: the user and book are still sent, with "resensi" null.
    return {{"user", user},
            {"buku", book(bookId)},
            {"resensi", it == reviews.end() ? Json() : Json(it->second.toStdString())}};
}

} // namespace

FAKE_SERVICE_ROUTES(poin_membaca) {
    service.route("POST", "/poin-membaca/cek-status/:bukuId", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::keysInOrder(request, {"bukuId"}))
            return *refused;
        const QString bookId = request.param("bukuId");
        // The book is named twice, in the path and in the body, and the two must match.
        if (fake_checks::text(request.json(), "bukuId") != bookId)
            return FakeResponse::error(400, QStringLiteral("bukuId tidak cocok"));
        const auto& pages = service.state<FakeReadingPointsState>().pagesRead;
        const auto it = pages.find({*request.memberId, bookId});
        // A member with no entry for this book has read nothing: the list is empty, every page
        // lands in the unread list and the percentage is 0.
        const QList<int> read = it == pages.end() ? QList<int>{} : it->second;
        Json readList = Json::array();
        Json unreadList = Json::array();
        Json detail = Json::array();
        // Pages are numbered from 1 to kPages, and each goes into exactly one of the two lists, so
        // their sizes add up to kPages. Walking the range also sorts the pages, whatever order
        // they were stored in.
        for (int page = 1; page <= kPages; ++page) {
            const bool counted = read.contains(page);
            (counted ? readList : unreadList).push_back(page);
            // Only read pages get a detail record. Its times are samples that agree with each
            // other: 6 + 9 = 15.
            if (counted)
                detail.push_back({{"halaman", page},
                                  {"durasi", Json::array({6, 9})},
                                  {"totalDurasi", 15},
                                  {"statusHalaman", true}});
        }
        // 100.0 keeps the division in floating point, so part percentages survive. The percentage
        // counts stored entries while halamanDibaca counts pages found in range, so pagesRead must
        // hold each page once, between 1 and kPages, for the two to agree.
        return FakeResponse::result({{"buku", book(bookId)},
                                     {"persentaseBacaBuku", 100.0 * read.size() / kPages},
                                     {"totalHalaman", kPages},
                                     {"halamanDibaca", readList},
                                     {"jmlHalamanDibaca", readList.size()},
                                     {"halamanBelumDibaca", unreadList},
                                     {"jmlHalamanBelumDibaca", unreadList.size()},
                                     {"detail", detail}});
    });

    service.route("GET", "/poin-membaca/resensi/:bukuId", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::noBody(request))
            return *refused;
        return FakeResponse::result(review(service, *request.memberId, request.param("bukuId")));
    });

    service.route("POST", "/poin-membaca/resensi/:bukuId", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::keysInOrder(request, {"resensi"}))
            return *refused;
        if (auto refused = fake_checks::texts(request, {"resensi"}))
            return *refused;
        const QString bookId = request.param("bukuId");
        // Assignment through the key adds the first review or replaces an earlier one, so there is
        // at most one per member and book. Both cases answer 201.
        service.state<FakeReadingPointsState>().reviews[{*request.memberId, bookId}] =
            fake_checks::text(request.json(), "resensi");
        return FakeResponse::result(review(service, *request.memberId, bookId), 201);
    });
}
