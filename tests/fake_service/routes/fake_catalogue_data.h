/*
 * Keeps sample books and categories in one changeable state and turns them into the JSON records
 * that answers carry. A Book row describes both a title and one library's copy of it, so bookById
 * and bookByItemId reach the same row by different ids. The JSON builders nest: itemDetailJson
 * starts from itemJson, which embeds bookJson and categoryRefJson, and both of these look the
 * category up in the state. PDF bytes are made on first request and then kept in the state.
 */
#pragma once

// The fake service's catalogue: books, the libraries' copies of them, categories and rent
// schemes, shared by the catalogue, collection and token route files. Tests change it through
// service.state<fake_catalogue::CatalogueState>().

#include "fake_sample_data.h"
#include "fake_sample_pdf.h"
#include "fake_service.h"

#include "api/json/wire_date_time.h"
#include "api/json/wire_json.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace fake_catalogue {

// Same text as fake_library::kSecondLibraryId; change the two together, or buku-9 would belong to
// a library that the library data does not list.
inline constexpr char kOtherLibraryId[] = "perpus-samudra-2";

struct Category {
    QString id;
    QString nama;
    int urutan = 0;
    bool deleted = false;
};

// The sample rows below fill these fields by position, so a field inserted or moved here shifts
// the values after it. In the row of buku-1, "3, 2" means three copies with two ready to borrow,
// and "90, 40" means popularity 90 and an age of 40 days.
struct Book {
    QString id;     // the book's id
    QString itemId; // the library copy's id
    QString libraryId;
    QString judul;
    QString penulis;
    QString categoryId;
    QString bahasaId; // "id" or "en"
    int tahunTerbit = 2020;
    int jumlahHalaman = 3;
    qint64 hargaSewa = 0; // rupiah
    int jumlahSoftCopy = 0;
    int jumlahSiapPinjam = 0;
    bool isPin = false;
    bool isVisible = true;
    bool promo = false;
    int popularity = 0; // reads; the popular lists sort by it
    int daysOld = 0;    // age of the copy; the newest list sorts by it

    QString assetBukuId() const { return QStringLiteral("file-") + id; }
    QString assetSampulId() const { return QStringLiteral("sampul-") + id; }
};

// A rent scheme of a book: the price follows the book's rent price.
struct Scheme {
    QString id;
    QString nama;
    int durasiHari;
    qint64 hargaToken;
};

// Negative seconds give a time in the past. The clock is read on each call, so the same field can
// differ between two answers.
inline QString isoIn(qint64 seconds) {
    return wire::WireDateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addSecs(seconds))
        .toIsoString();
}

struct CatalogueState {
    QList<Category> categories{
        {"kat-fiksi", "Fiksi", 1, false},
        {"kat-sains", "Sains", 2, false},
        {"kat-sejarah", "Sejarah", 3, false},
        {"kat-lama", "Arsip Lama", 4, true},
    };
    // The rows differ in the cases they cover: buku-2 has copies but none ready, buku-3 and buku-8
    // have no copies, buku-5 is in English, buku-7 is not visible and buku-9 belongs to the other
    // library.
    QList<Book> books{
        {"buku-1", "bp-1", fake_sample::kLibraryId, "Laut Bercerita", "Rina Sari", "kat-fiksi",
         "id", 2017, 4, 2500, 3, 2, true, true, false, 90, 40},
        {"buku-2", "bp-2", fake_sample::kLibraryId, "Bumi dan Bintang", "Andi Wijaya", "kat-sains",
         "id", 2021, 3, 1900, 2, 0, false, true, true, 75, 3},
        {"buku-3", "bp-3", fake_sample::kLibraryId, "C++ untuk Pemula", "Budi Santoso", "kat-sains",
         "id", 2023, 5, 3000, 0, 0, true, true, false, 60, 1},
        {"buku-4", "bp-4", fake_sample::kLibraryId, "Sejarah Nusantara", "Dewi Lestari",
         "kat-sejarah", "id", 2010, 3, 1500, 5, 5, false, true, true, 40, 200},
        {"buku-5", "bp-5", fake_sample::kLibraryId, "The Quiet Ocean", "Mark Ellis", "kat-fiksi",
         "en", 2019, 3, 4000, 1, 1, false, true, false, 30, 15},
        {"buku-6", "bp-6", fake_sample::kLibraryId, "Atlas Bintang", "Sari Utami", "kat-sains",
         "id", 2022, 2, 2000, 2, 2, false, true, false, 20, 7},
        {"buku-7", "bp-7", fake_sample::kLibraryId, "Catatan Tersembunyi", "Anonim", "kat-fiksi",
         "id", 2015, 2, 1000, 1, 1, false, false, false, 10, 30},
        {"buku-8", "bp-8", fake_sample::kLibraryId, "Kerajaan Maritim", "Hadi Pranoto",
         "kat-sejarah", "id", 2008, 3, 1200, 0, 0, false, true, false, 5, 300},
        {"buku-9", "bp-9", kOtherLibraryId, "Angin Selatan", "Yusuf Hamid", "kat-fiksi", "id", 2020,
         2, 2200, 2, 2, true, true, false, 50, 10},
    };
    int pageSize = 5;
    // Entries do not follow later changes of a book. A test that edits a title or page count after
    // the file was asked for must remove the entry to get new bytes.
    QHash<QString, QByteArray> pdfCache; // asset id -> bytes

    // Gives a pointer into books, or null for an unknown id; changes to the list may move the rows
    // and leave it dangling.
    const Book* bookById(const QString& id) const {
        for (const Book& b : books)
            if (b.id == id)
                return &b;
        return nullptr;
    }
    Book* bookById(const QString& id) {
        // std::as_const selects the const overload; without it this function would call itself
        // without end.
        return const_cast<Book*>(std::as_const(*this).bookById(id));
    }
    Book* bookByItemId(const QString& itemId) {
        for (Book& b : books)
            if (b.itemId == itemId)
                return &b;
        return nullptr;
    }
    const Category* category(const QString& id) const {
        for (const Category& c : categories)
            if (c.id == id)
                return &c;
        return nullptr;
    }
    QList<Scheme> schemes(const Book& book) const {
        // The division drops the remainder, and the minimum of 1 keeps a rent price below 100 from
        // giving zero tokens. For buku-2, 1900 / 100 gives 19 tokens for 7 days and 57 for 30
        // days.
        const qint64 tokens = qMax<qint64>(1, book.hargaSewa / 100);
        return {{"skema-7-" + book.id, "7 Hari", 7, tokens},
                {"skema-30-" + book.id, "30 Hari", 30, tokens * 3}};
    }
    // The book file and the sample, generated once per asset.
    QByteArray bookFile(const Book& book) {
        auto& bytes = pdfCache[book.assetBukuId()];
        if (bytes.isEmpty())
            bytes = fake::makeSamplePdf(book.judul, book.jumlahHalaman);
        return bytes;
    }
    QByteArray sampleFile(const Book& book) {
        // The "sample-" prefix keeps this entry apart from the full file, which sits in the same
        // hash under "file-".
        auto& bytes = pdfCache["sample-" + book.id];
        if (bytes.isEmpty())
            bytes = fake::makeSamplePdf(book.judul + QStringLiteral(" (contoh)"), 1);
        return bytes;
    }
};

// The library record as the catalogue answers carry it.
inline wire::Json libraryJson(const QString& id) {
    // An id other than the sample library's gets the second library's code and name, while the id
    // itself is echoed unchanged.
    const bool first = id == QLatin1String(fake_sample::kLibraryId);
    return {{"id", id},
            {"kode", first ? fake_sample::kLibraryCode : "SMD02"},
            {"nama", first ? fake_sample::kLibraryName : "Perpustakaan Politeknik Samudra"},
            {"deskripsi", "Perpustakaan digital kampus."},
            {"noTelepon", "6281200000001"},
            {"email", "perpustakaan@velmora.test"},
            {"tahunBerdiri", "1998"},
            {"warnaDasar", "#1E88E5"},
            {"NPSN", "12345678"}};
}

// An odd display order gets an icon and an even one null, so readers meet both forms: Fiksi with 1
// has "ikon-kat-fiksi", Sains with 2 has none.
inline wire::Json categoryJson(const Category& c) {
    return {{"id", c.id},
            {"createdAt", "2023-02-01T00:00:00.000Z"},
            {"updatedAt", "2023-02-01T00:00:00.000Z"},
            {"nama", c.nama},
            {"urutanDitampilkan", c.urutan},
            {"icon", c.urutan % 2
                         ? wire::Json{{"id", QString("ikon-" + c.id)}, {"originalName", "ikon.png"}}
                         : wire::Json()},
            {"sampulId", QString("sampul-" + c.id)},
            {"deletedAt", c.deleted ? wire::Json("2024-01-01T00:00:00.000Z") : wire::Json()}};
}

inline wire::Json publisherJson() {
    return {{"id", "penerbit-1"},
            {"createdAt", "2022-01-01T00:00:00.000Z"},
            {"updatedAt", "2022-01-01T00:00:00.000Z"},
            {"nama", "Penerbit Samudra"},
            {"kode", "PS"},
            {"noTelepon", "0215550000"},
            {"deskripsi", nullptr},
            {"email", "redaksi@samudra.test"},
            {"namaPIC", "Tono"},
            {"contactPersonPIC", "0812000000"},
            {"tahunBerdiri", "1990"},
            {"warnaDasar", nullptr},
            {"NPSN", nullptr},
            {"isAktif", true}};
}

// The book record: one shape that every reader of a book accepts.
inline wire::Json bookJson(const CatalogueState& state, const Book& b) {
    // Null when the book names an unknown category; the record then keeps the category id with an
    // empty name.
    const Category* c = state.category(b.categoryId);
    const bool english = b.bahasaId == QLatin1String("en");
    // For the isbn, mid(5) cuts off "buku-", so buku-1 gets "978-602-0000-1". A promotion ends 30
    // days after the answer is built, so it does not run out as the sample data ages.
    return {{"judul", b.judul},
            {"sinopsis", QString("Sinopsis " + b.judul + ".")},
            {"jumlahHalaman", b.jumlahHalaman},
            {"tahunTerbit", QString::number(b.tahunTerbit)},
            {"isbn", QString("978-602-0000-" + b.id.mid(5))},
            {"eIsbn", nullptr},
            {"ilustrator", nullptr},
            {"penulis", b.penulis},
            {"hargaBeli", b.hargaSewa * 4},
            {"hargaSewa", b.hargaSewa},
            {"assetSampulId", b.assetSampulId()},
            {"namaPenerbitReal", "Penerbit Samudra"},
            {"peringatan", false},
            {"keterangan", nullptr},
            {"bahasa",
             {{"id", b.bahasaId},
              {"bahasaResmi", english ? "Inggris" : "Indonesia"},
              {"negara", english ? "Inggris" : "Indonesia"},
              {"deletedAt", nullptr}}},
            {"kategori",
             {{"id", b.categoryId}, {"nama", c ? c->nama : QString()}, {"deletedAt", nullptr}}},
            {"penerbit", publisherJson()},
            {"promo", b.promo ? wire::Json{{"id", QString("promo-" + b.id)},
                                           {"createdAt", "2024-01-01T00:00:00.000Z"},
                                           {"updatedAt", "2024-01-01T00:00:00.000Z"},
                                           {"mulaiPromo", "2024-01-01T00:00:00.000Z"},
                                           {"batasPromo", isoIn(30 * 86400)},
                                           {"tipe", "PERSEN"},
                                           {"jumlah", 20}}
                              : wire::Json()},
            {"id", b.id},
            {"createdAt", "2023-03-01T00:00:00.000Z"},
            {"updatedAt", "2024-03-01T00:00:00.000Z"},
            {"assetBukuId", b.assetBukuId()}};
}

inline wire::Json categoryRefJson(const CatalogueState& state, const Book& b) {
    const Category* c = state.category(b.categoryId);
    return {{"id", b.categoryId},
            {"nama", c ? c->nama : QString()},
            {"urutanDitampilkan", c ? c->urutan : 0},
            {"deletedAt", nullptr}};
}

// A catalogue item as the lists carry it.
inline wire::Json itemJson(const CatalogueState& state, const Book& b) {
    // The age becomes a creation date: daysOld 3 gives a time 3 * 86400 = 259200 seconds ago.
    // Widening to qint64 before multiplying avoids overflow of a 32-bit int, which would start at
    // 24856 days.
    return {{"id", b.itemId},
            {"createdAt", isoIn(-qint64(b.daysOld) * 86400)},
            {"updatedAt", "2024-03-01T00:00:00.000Z"},
            {"buku", bookJson(state, b)},
            {"jumlahSoftCopy", b.jumlahSoftCopy},
            {"jumlahSiapPinjam", b.jumlahSiapPinjam},
            {"bukuId", b.id},
            {"isPin", b.isPin},
            {"isVisible", b.isVisible},
            {"katalogBukuPerpustakaan", categoryRefJson(state, b)}};
}

// The detail of a catalogue item: the list item plus its library and the date a free copy is
// expected back when every copy is out.
inline wire::Json itemDetailJson(const CatalogueState& state, const Book& b) {
    wire::Json item = itemJson(state, b);
    wire::Json detail = wire::Json::object();
    // Copies key by key instead of adding to item, so that the two extra keys are written among
    // the others: perpustakaan just before buku, pinjamTersediaLagi just after jumlahSiapPinjam.
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() == "buku")
            detail["perpustakaan"] = libraryJson(b.libraryId);
        detail[it.key()] = it.value();
        // A date needs copies to exist and none to be ready: buku-2 with 2 copies and 0 ready gets
        // now plus three days, while buku-3 without copies and buku-1 with 2 ready get null.
        if (it.key() == "jumlahSiapPinjam")
            detail["pinjamTersediaLagi"] = b.jumlahSiapPinjam == 0 && b.jumlahSoftCopy > 0
                                               ? wire::Json(isoIn(3 * 86400))
                                               : wire::Json();
    }
    // Replaces the null that bookJson wrote, so it must follow the loop that copies buku; list
    // items keep the null.
    detail["buku"]["keterangan"] = "Koleksi digital";
    return detail;
}

} // namespace fake_catalogue
