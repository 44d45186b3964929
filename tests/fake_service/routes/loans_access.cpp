// Printed-book loans and the member's access rights to libraries.

#include "fake_request_checks.h"
#include "fake_routes.h"
#include "routes/fake_catalogue_data.h"
#include "routes/fake_member_books.h"

using namespace fake_catalogue;
using namespace fake_member_books;
using namespace fake_request_checks;

namespace {

// Times are given as seconds relative to now, so the loans never age: lentSecondsAgo is negated to
// lie in the past, and a negative dueIn makes the due date already gone by. A returned loan is
// always dated one day back (86400 seconds); otherwise the return date is null.
wire::Json loanJson(const QString& memberId, const char* id, const char* judul, const char* status,
                    qint64 lentSecondsAgo, qint64 dueIn, bool returned) {
    return {{"id", id},
            {"createdAt", isoIn(-lentSecondsAgo)},
            {"updatedAt", isoIn(-lentSecondsAgo)},
            {"userId", memberId},
            {"bukuFisikId", std::string("fisik-") + id},
            {"perpustakaanId", fake_sample::kLibraryId},
            {"tanggalPinjam", isoIn(-lentSecondsAgo)},
            {"tanggalKembali", isoIn(dueIn)},
            {"tanggalDikembalikan", returned ? wire::Json(isoIn(-86400)) : wire::Json()},
            {"status", status},
            {"bukuFisik",
             {{"judul", judul},
              {"penulis", "Penulis Contoh"},
              {"assetSampul", {{"id", std::string("sampul-fisik-") + id}}}}}};
}

// The access right records: the member may use his own library, not the other one.
wire::Json accessJson(FakeService& service, const QString& memberId, const QString& libraryId) {
    // The right depends on the library alone: memberId fills in the user record but does not
    // change the outcome.
    const bool own = libraryId == QLatin1String(fake_sample::kLibraryId);
    wire::Json library = libraryJson(libraryId);
    library["deskripsi"] = "Perpustakaan digital kampus.";
    return {{"id", QString("akses-" + libraryId)},
            {"user", userJson(service, memberId)},
            {"perpustakaan", library},
            {"hakAkses", own}};
}

} // namespace

// These routes are registered without FakeAccess::Open and dereference request.memberId unchecked,
// so they rely on the service having set it before a handler runs.
FAKE_SERVICE_ROUTES(loans_access) {
    service.route("GET", "/transaksi-fisik/my-history", [](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        const QString m = *request.memberId;
        constexpr qint64 day = 86400;
        // The three loans cover the cases a screen must tell apart. tf-1 is still out with two
        // days left, and tf-2 is three days overdue although its status is the same DIPINJAM, so
        // lateness shows only in the due date. tf-3 was due 16 days ago and came back one day ago,
        // 15 days late.
        const wire::Json loans = wire::Json::array(
            {loanJson(m, "tf-1", "Ensiklopedia Flora", "DIPINJAM", 5 * day, 2 * day, false),
             loanJson(m, "tf-2", "Kamus Besar", "DIPINJAM", 10 * day, -3 * day, false),
             loanJson(m, "tf-3", "Peta Dunia", "DIKEMBALIKAN", 30 * day, -16 * day, true)});
        // The page and its size are fixed, since the route accepts no query keys to choose them.
        return FakeResponse::result(fakePaged(loans, 1, 10));
    });

    service.route("GET", "/hak-akses/all-access", [&service](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        wire::Json list = wire::Json::array();
        // The member's own library comes first, with access, and the other one second, without it.
        for (const QString& id :
             {QString::fromLatin1(fake_sample::kLibraryId), QString::fromLatin1(kOtherLibraryId)}) {
            // The full record repeats the user, so only three of its fields are taken over; the
            // user is sent once beside the list.
            wire::Json a = accessJson(service, *request.memberId, id);
            list.push_back({{"id", a["id"]},
                            {"perpustakaan", a["perpustakaan"]},
                            {"hakAkses", a["hakAkses"]}});
        }
        return FakeResponse::result(
            {{"user", userJson(service, *request.memberId)}, {"listAccess", list}});
    });

    service.route("GET", "/hak-akses/last-access", [&service](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        // Here the library is given by its id alone, unlike the other access answers, which embed
        // the whole library.
        return FakeResponse::result({{"id", "akses-terakhir-1"},
                                     {"user", userJson(service, *request.memberId)},
                                     {"perpustakaanId", fake_sample::kLibraryId}});
    });

    service.route("POST", "/hak-akses/check-access-right/:id", [&service](FakeRequest& request) {
        if (auto refusal = noBody(request))
            return *refusal;
        const QString id = request.param("id");
        // accessJson() would build a record for whatever id it is given, so unknown libraries have
        // to be turned away before it is called.
        if (id != QLatin1String(fake_sample::kLibraryId) && id != QLatin1String(kOtherLibraryId))
            return FakeResponse::error(404, "Perpustakaan tidak ditemukan");
        const wire::Json access = accessJson(service, *request.memberId, id);
        // A known library without the right is a 403, apart from the 404 for an unknown one. The
        // decision is read from the record itself, so this route agrees with the all-access list.
        if (!access["hakAkses"].get<bool>())
            return FakeResponse::error(403, "Anda tidak memiliki hak akses ke perpustakaan ini");
        return FakeResponse::result(access);
    });

    service.route("POST", "/hak-akses/set-default-access-right", [&service](FakeRequest& request) {
        if (auto refusal = noBody(request))
            return *refusal;
        // The request names no library, so the answer is the member's own one, and nothing is
        // stored.
        return FakeResponse::result(
            accessJson(service, *request.memberId, QString::fromLatin1(fake_sample::kLibraryId)));
    });
}
