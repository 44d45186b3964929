// The catalogue: pages and lists of a library's books, one item, one book, categories, rent
// schemes, and the book files and samples as streamed assets.

#include "fake_request_checks.h"
#include "fake_routes.h"
#include "routes/fake_catalogue_data.h"
#include "routes/fake_member_books.h"

#include <algorithm>

using namespace fake_catalogue;
using namespace fake_request_checks;

namespace {

// Query keys the by-id listing accepts. "page" has no branch in filter because the route reads it
// itself; any other key added here needs a branch there, or it is accepted without changing the
// result.
const QStringList kCatalogueKeys{"q",
                                 "buku[judul][lke]",
                                 "katalogBukuPerpustakaanId",
                                 "isPin",
                                 "buku[promo][noteql]",
                                 "page",
                                 "bahasaId",
                                 "tahunMin",
                                 "tahunMax",
                                 "bisaDipinjam",
                                 "urut"};

// The library routes ask this first, so an unknown id answers 404 instead of an empty list.
bool knownLibrary(const QString& id) {
    return id == QLatin1String(fake_sample::kLibraryId) || id == QLatin1String(kOtherLibraryId);
}

FakeResponse unknownLibrary() {
    return FakeResponse::error(404, "Perpustakaan tidak ditemukan");
}

// Reads a whole number above zero: "7" gives 7, while "", "abc", "0", "-3" and a number too large
// for int give nullopt, which the routes turn into a 400.
std::optional<int> positive(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

// Applies the catalogue query; a value it cannot read is refused.
Refusal filter(const FakeRequest& request, QList<Book>& books) {
    // Drops the books that fail the predicate, in place. Each key narrows what the earlier ones
    // left, so the conditions combine as AND. The order of the remaining books is kept, so a
    // filter that runs after a sort does not disturb it.
    auto keep = [&books](auto predicate) {
        books.erase(std::remove_if(books.begin(), books.end(),
                                   [&](const Book& b) { return !predicate(b); }),
                    books.end());
    };
    // Named, not bound: lambdas below use the value, and clang 14 cannot capture a binding.
    for (const auto& pair : request.query) {
        const QString& key = pair.first;
        const QString& value = pair.second;
        // Searches title and author, ignoring case. The client is expected to trim: " laut " and
        // an empty value are refused, not repaired.
        if (key == "q") {
            if (value.trimmed() != value || value.isEmpty())
                return refuse("q harus dipangkas dan tidak kosong");
            keep([&](const Book& b) {
                return b.judul.contains(value, Qt::CaseInsensitive) ||
                       b.penulis.contains(value, Qt::CaseInsensitive);
            });
        } else if (key == "buku[judul][lke]") {
            // Searches the title alone and, unlike q, trims the value itself. A blank value
            // becomes the empty string, which is found in every title, so nothing is dropped.
            keep([&](const Book& b) {
                return b.judul.contains(value.trimmed(), Qt::CaseInsensitive);
            });
        } else if (key == "katalogBukuPerpustakaanId") {
            keep([&](const Book& b) { return b.categoryId == value; });
        } else if (key == "isPin" || key == "bisaDipinjam") {
            if (value != "true" && value != "false")
                return refuse(key + " harus true atau false");
            // The two flags treat false differently. isPin=false keeps the unpinned books, while
            // bisaDipinjam=false sets no condition and leaves books without stock in the list.
            const bool on = value == "true";
            if (key == "isPin")
                keep([&](const Book& b) { return b.isPin == on; });
            else if (on)
                keep([](const Book& b) { return b.jumlahSiapPinjam > 0; });
        } else if (key == "buku[promo][noteql]") {
            // The value is the literal text "null": the key reads as "promo not equal to null", so
            // it keeps the books that have a promo.
            if (value != "null")
                return refuse("buku[promo][noteql] hanya menerima null");
            keep([](const Book& b) { return b.promo; });
        } else if (key == "bahasaId") {
            keep([&](const Book& b) { return b.bahasaId == value; });
        } else if (key == "tahunMin" || key == "tahunMax") {
            // Both bounds are inclusive, so tahunMin=2015 with tahunMax=2015 keeps the books of
            // 2015. A minimum above the maximum is not refused; it just leaves no books.
            bool ok = false;
            const int year = value.toInt(&ok);
            if (!ok)
                return refuse(key + " harus berupa tahun");
            if (key == "tahunMin")
                keep([&](const Book& b) { return b.tahunTerbit >= year; });
            else
                keep([&](const Book& b) { return b.tahunTerbit <= year; });
        } else if (key == "urut") {
            // The sorts are stable, so books with equal titles or equal age stay in the order they
            // had before, which keeps pages repeatable between requests.
            if (value == "judul" || value == "az")
                std::stable_sort(books.begin(), books.end(),
                                 [](const Book& a, const Book& b) { return a.judul < b.judul; });
            else if (value == "za")
                std::stable_sort(books.begin(), books.end(),
                                 [](const Book& a, const Book& b) { return a.judul > b.judul; });
            else if (value == "terbaru")
                std::stable_sort(books.begin(), books.end(), [](const Book& a, const Book& b) {
                    // daysOld counts age, so the smallest value is the newest book and ascending
                    // order puts it first.
                    return a.daysOld < b.daysOld;
                });
        }
    }
    // An empty refusal means the query was accepted. After a real refusal the list may be half
    // filtered, so the caller must return the refusal and not use the books.
    return std::nullopt;
}

// Returns copies, so the routes can filter, sort and cut the result without changing the shared
// catalogue.
QList<Book> booksOf(const CatalogueState& state, const QString& libraryId) {
    QList<Book> out;
    for (const Book& b : state.books)
        if (b.libraryId == libraryId)
            out << b;
    return out;
}

// The unpaged list form used by the recently read, newest and most popular routes. With no books,
// listData is an empty array, not null.
wire::Json listData(const CatalogueState& state, const QList<Book>& books) {
    wire::Json items = wire::Json::array();
    for (const Book& b : books)
        items.push_back(itemJson(state, b));
    return {{"listData", items}};
}

// The reader captures the bytes by value, so they stay alive after the route handler has returned.
// mid cuts at the end of the data: with 10 bytes, offset 8 and maxBytes 4 it gives the last 2.
FakeResponse pdf(const QByteArray& bytes) {
    return FakeResponse::stream(
        bytes.size(),
        [bytes](qint64 offset, qint64 maxBytes) { return bytes.mid(offset, maxBytes); },
        "application/pdf");
}

} // namespace

// The handlers look up CatalogueState on each request instead of keeping a copy, so changes made
// elsewhere show at once. Borrowing in the collection routes lowers jumlahSiapPinjam in this same
// state, and a book whose last copy is lent then drops out of bisaDipinjam=true.
FAKE_SERVICE_ROUTES(catalogue) {
    service.route("GET", "/buku-perpustakaan/by-id/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (!knownLibrary(request.param("id")))
            return unknownLibrary();
        // Checks run from the outside in: library, key names, values, then page. A request with
        // several mistakes is answered for the first of them.
        if (auto refusal = queryKeys(request, kCatalogueKeys))
            return *refusal;
        QList<Book> books = booksOf(state, request.param("id"));
        if (auto refusal = filter(request, books))
            return *refusal;
        int page = 1;
        if (request.hasQuery("page")) {
            const auto n = positive(request.queryValue("page"));
            if (!n)
                return FakeResponse::error(400, "page harus bilangan bulat positif");
            page = *n;
        }
        wire::Json items = wire::Json::array();
        for (const Book& b : books)
            items.push_back(itemJson(state, b));
        // Paging comes last, on the filtered and sorted list, so page numbers count matches and
        // not the whole catalogue. The page size sits in the state, where a test can change it.
        return FakeResponse::result(fakePaged(items, page, state.pageSize));
    });

    service.route("GET", "/buku-perpustakaan/baru-dibaca/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (!knownLibrary(request.param("id")))
            return unknownLibrary();
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        // Recently read: the books the member holds in this library, newest holding first.
        const auto& holdings = fake_member_books::member(service, *request.memberId).holdings;
        QList<Book> books;
        // addHolding appends, so holdings run from oldest to newest and prepending turns them
        // round: A, B, C comes out as C, B, A. A holding whose book is not in the catalogue is
        // skipped.
        for (const auto& holding : holdings) {
            const Book* b = state.bookById(holding.bookId);
            if (b && b->libraryId == request.param("id"))
                books.prepend(*b);
        }
        return FakeResponse::result(listData(state, books));
    });

    service.route("GET", "/buku-perpustakaan/terbaru/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (!knownLibrary(request.param("id")))
            return unknownLibrary();
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        QList<Book> books = booksOf(state, request.param("id"));
        // This sorts the copy made by booksOf; the catalogue's own order stays as it was. Fewer
        // than five books are returned as they are, since mid cuts at the end.
        std::stable_sort(books.begin(), books.end(),
                         [](const Book& a, const Book& b) { return a.daysOld < b.daysOld; });
        return FakeResponse::result(listData(state, books.mid(0, 5)));
    });

    service.route("GET", "/buku-perpustakaan/terpopuler/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (!knownLibrary(request.param("id")))
            return unknownLibrary();
        if (auto refusal = queryKeys(request, {"days"}))
            return *refusal;
        QList<Book> books = booksOf(state, request.param("id"));
        if (request.hasQuery("days")) {
            // The cut-off is ten times the given number: days=7 keeps books with daysOld up to 70.
            // Without the key, books of any age take part.
            const auto days = positive(request.queryValue("days"));
            if (!days)
                return FakeResponse::error(400, "days harus bilangan bulat positif");
            // Within the window only books added in it count.
            books.erase(std::remove_if(books.begin(), books.end(),
                                       [&](const Book& b) { return b.daysOld > *days * 10; }),
                        books.end());
        }
        // Sorted after the age cut and before the cut to five, so the five are the most popular
        // among the books that remain. Equal popularity keeps catalogue order.
        std::stable_sort(books.begin(), books.end(),
                         [](const Book& a, const Book& b) { return a.popularity > b.popularity; });
        return FakeResponse::result(listData(state, books.mid(0, 5)));
    });

    service.route("GET", "/buku-perpustakaan/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        // The id here is that of the library's item, not of the book; "/buku/:id" below takes the
        // book id. Swapping the two lookups would make valid ids answer 404.
        const Book* b = state.bookByItemId(request.param("id"));
        if (!b)
            return FakeResponse::error(404, "Buku tidak ditemukan");
        return FakeResponse::result(itemDetailJson(state, *b));
    });

    service.route("GET", "/buku/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        const Book* b = state.bookById(request.param("id"));
        if (!b)
            return FakeResponse::error(404, "Buku tidak ditemukan");
        return FakeResponse::result(bookJson(state, *b));
    });

    service.route("GET", "/katalog-buku-perpustakaan/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (!knownLibrary(request.param("id")))
            return unknownLibrary();
        wire::Json list = wire::Json::array();
        // The categories are not split by library: the id is checked, but both known libraries get
        // the same list.
        for (const Category& c : state.categories)
            list.push_back(categoryJson(c));
        return FakeResponse::result(
            {{"totalAllData", list.size()}, {"listKatalogBukuPerpustakaan", list}});
    });

    service.route("GET", "/skema-sewa", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        if (auto refusal = queryKeys(request, {"bukuId"}))
            return *refusal;
        if (!request.hasQuery("bukuId"))
            return FakeResponse::error(400, "bukuId wajib diisi");
        wire::Json list = wire::Json::array();
        // An unknown book is not an error here: it answers 200 with an empty list, whereas leaving
        // bukuId out is a 400.
        if (const Book* b = state.bookById(request.queryValue("bukuId"))) {
            for (const Scheme& s : state.schemes(*b))
                list.push_back({{"id", s.id},
                                {"nama", s.nama},
                                {"durasiHari", s.durasiHari},
                                {"hargaToken", s.hargaToken}});
        }
        return FakeResponse::result({{"listSkemaSewa", list}});
    });

    // The book file: only for members who hold the book.
    service.route("GET", "/asset/:id", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        const auto& m = fake_member_books::member(service, *request.memberId);
        // Finds the book by its asset id, then checks the member's holdings by book id. An asset
        // that exists but is not held gives 403; an id that matches no book falls out of the loop
        // to the 404.
        for (Book& b : state.books) {
            if (b.assetBukuId() != request.param("id"))
                continue;
            if (!fake_member_books::holdingOf(m, b.id))
                return FakeResponse::error(403, "Buku ini tidak ada di koleksi Anda");
            return pdf(state.bookFile(b));
        }
        return FakeResponse::error(404, "Berkas tidak ditemukan");
    });

    service.route("GET", "/buku/:id/sample", [&service](FakeRequest& request) {
        auto& state = service.state<CatalogueState>();
        const Book* b = state.bookById(request.param("id"));
        if (!b)
            return FakeResponse::error(404, "Buku tidak ditemukan");
        // No holding is needed for the sample, unlike the full file from "/asset/:id".
        return pdf(state.sampleFile(*b));
    });
}
