// The member's collection, and borrowing and renting, which add to it (renting costs tokens).

#include "fake_request_checks.h"
#include "fake_routes.h"
#include "routes/fake_catalogue_data.h"
#include "routes/fake_member_books.h"

using namespace fake_catalogue;
using namespace fake_member_books;
using namespace fake_request_checks;

namespace {

// One collection entry. The price goes out as a string, so 500 becomes "500", while the rental
// record made by POST "/sewa" carries the same amount as a number. updatedAt repeats createdAt.
wire::Json holdingJson(const CatalogueState& catalogue, const Holding& h) {
    return {{"id", h.id},
            {"createdAt", h.createdAt},
            {"updatedAt", h.createdAt},
            {"tipe", h.tipe},
            {"harga", QString::number(h.harga)},
            {"waktuHabis", h.waktuHabis},
            {"bukuAnggota", copyJson(catalogue, h)},
            {"bukuId", h.bookId}};
}

// The library copy as a borrowing carries it.
wire::Json copyOfLibraryJson(const CatalogueState& catalogue, const Book& b) {
    wire::Json item = itemJson(catalogue, b);
    wire::Json out = wire::Json::object();
    // Copies the item key by key and adds the library when it reaches "buku"; an item without that
    // key would get no "perpustakaan".
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() == "buku")
            out["perpustakaan"] = libraryJson(b.libraryId);
        out[it.key()] = it.value();
    }
    return out;
}

// Appends the loan or rental to the member and returns a copy of it. The copy id comes from the
// book id, so it is unique within a member only while the member holds a book once; callers must
// check holdingOf first. The end is counted in seconds: 7 days is 604800, and widening to qint64
// before multiplying keeps long periods from overflowing int.
Holding addHolding(FakeService& service, Member& m, const Book& b, const char* tipe, qint64 harga,
                   int days) {
    auto& state = service.state<MemberBooksState>();
    Holding h{state.newId("koleksi-"),    "ba-" + b.id, b.id, tipe, harga, isoIn(0),
              isoIn(qint64(days) * 86400)};
    m.holdings << h;
    return h;
}

} // namespace

FAKE_SERVICE_ROUTES(collection) {
    service.route("GET", "/koleksi/:id", [&service](FakeRequest& request) {
        const auto& catalogue = service.state<CatalogueState>();
        if (auto refusal = queryKeys(request, {"tipe", "page"}))
            return *refusal;
        // Leaving tipe out lists both loans and rentals. An empty tipe that is present is refused,
        // which is why hasQuery is asked as well as the value.
        const QString tipe = request.queryValue("tipe");
        if (request.hasQuery("tipe") && tipe != kPinjam && tipe != kSewa)
            return FakeResponse::error(400, "tipe harus PINJAM atau SEWA");
        int page = 1;
        if (request.hasQuery("page")) {
            bool ok = false;
            page = request.queryValue("page").toInt(&ok);
            if (!ok || page < 1)
                return FakeResponse::error(400, "page harus bilangan bulat positif");
        }
        wire::Json items = wire::Json::array();
        for (const Holding& h : member(service, *request.memberId).holdings) {
            const Book* b = catalogue.bookById(h.bookId);
            // The path id is a library id, but it is not checked: an unknown library matches no
            // holding and gives an empty page, not a 404.
            if (b && b->libraryId == request.param("id") && (tipe.isEmpty() || h.tipe == tipe))
                items.push_back(holdingJson(catalogue, h));
        }
        return FakeResponse::result(fakePaged(items, page, catalogue.pageSize));
    });

    service.route("GET", "/koleksi/check/:bukuId", [&service](FakeRequest& request) {
        const auto& catalogue = service.state<CatalogueState>();
        const Holding* h = holdingOf(member(service, *request.memberId), request.param("bukuId"));
        if (!h)
            return FakeResponse::error(404, "Buku tidak ada di koleksi Anda");
        return FakeResponse::result(holdingJson(catalogue, *h));
    });

    service.route("GET", "/buku-anggota/:id", [&service](FakeRequest& request) {
        const auto& catalogue = service.state<CatalogueState>();
        // Searches the calling member's holdings alone. Copy ids are built from book ids, so two
        // members with the same book have the same copy id.
        for (const Holding& h : member(service, *request.memberId).holdings)
            if (h.copyId == request.param("id"))
                return FakeResponse::result(copyJson(catalogue, h));
        return FakeResponse::error(404, "Buku tidak ditemukan");
    });

    service.route("POST", "/pinjam", [&service](FakeRequest& request) {
        if (auto refusal = bodyKeysExactly(request, {"bukuPerpustakaanId"}))
            return *refusal;
        auto& catalogue = service.state<CatalogueState>();
        // A value that text cannot read gives no id, and so the same 404 as an unknown item.
        const auto itemId = text(request.json(), "bukuPerpustakaanId");
        Book* b = itemId ? catalogue.bookByItemId(*itemId) : nullptr;
        if (!b)
            return FakeResponse::error(404, "Buku tidak ditemukan");
        Member& m = member(service, *request.memberId);
        // Both refusals come before the stock is lowered, so a refused loan changes nothing.
        if (holdingOf(m, b->id))
            return FakeResponse::error(400, "Buku sudah ada di koleksi Anda");
        if (b->jumlahSiapPinjam <= 0)
            return FakeResponse::error(400, "Stok pinjam buku ini sedang habis");
        // b points into the catalogue state, so the new stock shows in later listings. With a
        // stock of 1 this loan leaves 0, and the next member is refused.
        --b->jumlahSiapPinjam;
        const Holding h = addHolding(service, m, *b, kPinjam, 0, 7);
        // The record is built after the stock change and kept as finished JSON, so the history
        // repeats exactly what this answer said, even if the book changes later.
        wire::Json pinjam{{"id", service.state<MemberBooksState>().newId("pinjam-")},
                          {"createdAt", h.createdAt},
                          {"updatedAt", h.createdAt},
                          {"tanggalPinjam", h.createdAt},
                          {"tanggalKembali", h.waktuHabis},
                          {"user", userJson(service, *request.memberId)},
                          {"bukuPerpust", copyOfLibraryJson(catalogue, *b)}};
        m.pinjam.push_back(pinjam);
        return FakeResponse::result(pinjam, 201);
    });

    service.route("POST", "/sewa", [&service](FakeRequest& request) {
        // The number of keys decides which form to check against. Two keys must be bukuId and
        // skemaSewaId, so bukuId with some other key is held to that pair.
        const QStringList keys = bodyKeys(request.json());
        const bool withScheme = keys.size() == 2;
        if (auto refusal = bodyKeysExactly(
                request, withScheme ? QStringList{"bukuId", "skemaSewaId"} : QStringList{"bukuId"}))
            return *refusal;
        auto& catalogue = service.state<CatalogueState>();
        const wire::Json body = request.json();
        const auto bookId = text(body, "bukuId");
        const Book* b = bookId ? catalogue.bookById(*bookId) : nullptr;
        if (!b)
            return FakeResponse::error(404, "Buku tidak ditemukan");
        // Without a scheme the shortest one applies.
        const QList<Scheme> schemes = catalogue.schemes(*b);
        // Relies on schemes() giving at least one entry, with the shortest first; first() must not
        // be called on an empty list.
        std::optional<Scheme> scheme = schemes.first();
        if (withScheme) {
            const auto schemeId = text(body, "skemaSewaId");
            // Clears the default, so a scheme id that is unknown or unreadable ends in a 404
            // instead of renting under the shortest scheme.
            scheme.reset();
            for (const Scheme& s : schemes)
                if (schemeId && s.id == *schemeId)
                    scheme = s;
            if (!scheme)
                return FakeResponse::error(404, "Skema sewa tidak ditemukan");
        }
        Member& m = member(service, *request.memberId);
        if (holdingOf(m, b->id))
            return FakeResponse::error(400, "Buku sudah ada di koleksi Anda");
        // A balance equal to the price is enough: 25 tokens for a price of 25 leaves 0. This is
        // the last check, so tokens are taken only when the rental goes through.
        const qint64 balance = tokens(service, *request.memberId);
        if (balance < scheme->hargaToken)
            return FakeResponse::error(400, "Token Anda tidak cukup untuk menyewa buku ini");
        // The holding's price is the token price times 100, so a scheme of 5 tokens is stored as
        // 500.
        setTokens(service, *request.memberId, balance - scheme->hargaToken);
        const Holding h =
            addHolding(service, m, *b, kSewa, scheme->hargaToken * 100, scheme->durasiHari);
        wire::Json sewa{{"id", service.state<MemberBooksState>().newId("sewa-")},
                        {"createdAt", h.createdAt},
                        {"updatedAt", h.createdAt},
                        {"hargaSewa", h.harga},
                        {"tanggalSewa", h.createdAt},
                        {"tanggalHabisSewa", h.waktuHabis},
                        {"user", userJson(service, *request.memberId)},
                        {"bukuAnggota", copyJson(catalogue, h)}};
        m.sewa.push_back(sewa);
        return FakeResponse::result(sewa, 201);
    });

    service.route("GET", "/pinjam/my-history", [&service](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        const Member& m = member(service, *request.memberId);
        // The history takes no page key; it is answered as page 1 with room for 100 records, in
        // the order they were made.
        return FakeResponse::result(fakePaged(m.pinjam, 1, 100));
    });

    service.route("GET", "/sewa/my-history", [&service](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        const Member& m = member(service, *request.memberId);
        return FakeResponse::result(fakePaged(m.sewa, 1, 100));
    });
}
