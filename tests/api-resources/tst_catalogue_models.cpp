// Catalogue items, item detail, rent schemes, the reader's book and catalogue categories.

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/buku-perpustakaan/model/model_list_buku_perpustakaan.h"
#include "api/buku-perpustakaan/model/model_one_buku_perpustakaan.h"
#include "api/buku/model/model_buku.h"
#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "api/skema-sewa/model/model_skema_sewa.h"
#include "wire_table.h"

#include <QTest>

using namespace wire_table;

namespace {

// Renders each scheme by hand from the record's fields, so a row shows the values after defaults
// and conversions. durasiHari is left out of the result, so a row about it can only show whether
// the answer is accepted.
Json renderSchemes(const Json& in) {
    const auto list = wire::read<ListSkemaSewa>(in);
    Json out = Json::array();
    for (const SkemaSewa& s : list.listSkemaSewa)
        out.push_back(Json{{"id", s.id.toStdString()},
                           {"nama", s.nama.toStdString()},
                           {"hargaToken", s.hargaToken}});
    return Json{{"listSkemaSewa", out}};
}

// Writes the items back in list order, so a row sees both the item writer's output and the order
// that reading kept.
Json renderList(const Json& in) {
    const auto list = wire::read<ListBukuPerpustakaan>(in);
    Json out = Json::array();
    for (const auto& item : list.listData)
        out.push_back(wire::write(item));
    return Json{{"listData", out}};
}

// Links the model names in the rows of reading_data to functions from input JSON to rendered JSON.
// A new row must use a key of this map, because value() returns a default-constructed Reader for
// an unknown name.
const QMap<QString, Reader>& readers() {
    static const QMap<QString, Reader> map{
        {"page", written<ModelAllBukuPerpustakaan>()},
        {"item", written<model_all_buku_perpustakaan::Payload>()},
        {"list", renderList},
        {"detail", written<model_one_buku_perpustakaan::BukuPerpustakaan>()},
        {"schemes", renderSchemes},
        {"book", written<ModelBuku>()},
        {"categories", written<KatalogPerpusAll>()},
    };
    return map;
}

} // namespace

// The reading table sends one JSON text per row through a named reader and states the rendered
// result or a refusal. The other tests cover the writers' keys, a round trip, and values the
// records derive from their fields.
class TstCatalogueModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected objects name just the keys a row is about: "item without book" lists two keys,
    // although the item writer gives ten (see writerKeys_data). Keys that matter as null are
    // spelled out.
    void reading_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected"); // empty: the whole answer is refused

        // A page of the catalogue.
        QTest::newRow("page empty")
            << "page" << QByteArray("{}")
            << QByteArray(R"({"totalAllData":null,"previousPage":null,"payload":[]})");
        // An explicit null list reads as an empty one, the same as the missing key in the row
        // above.
        QTest::newRow("page payload null")
            << "page" << QByteArray(R"({"payload":null})") << QByteArray(R"({"payload":[]})");
        // previousPage comes back as it was sent, here a number and in the next row a text;
        // nextPage is stricter and refuses text.
        QTest::newRow("previousPage number")
            << "page" << QByteArray(R"({"previousPage":2})") << QByteArray(R"({"previousPage":2})");
        QTest::newRow("previousPage text") << "page" << QByteArray(R"({"previousPage":"x"})")
                                           << QByteArray(R"({"previousPage":"x"})");
        QTest::newRow("nextPage text")
            << "page" << QByteArray(R"({"nextPage":"2"})") << QByteArray();
        // 10.0 equals a whole number but is written as a real, and the counter takes integers
        // only.
        QTest::newRow("counter real") << "page" << QByteArray(R"({"limit":10.0})") << QByteArray();
        // The first item is valid; the text in the second one's isVisible still refuses the whole
        // page instead of dropping that item.
        QTest::newRow("bad item fails page")
            << "page" << QByteArray(R"({"payload":[{"id":"a"},{"isVisible":"true"}]})")
            << QByteArray();
        QTest::newRow("item element not object")
            << "page" << QByteArray(R"({"payload":["a"]})") << QByteArray();

        // One catalogue item.
        QTest::newRow("item full")
            << "item"
            << QByteArray(R"({"id":"bp1","createdAt":"2024-05-01T10:00:00Z","jumlahSiapPinjam":2,
                "isPin":true,"isVisible":true,"extra":[1],
                "katalogBukuPerpustakaan":{"id":"k1","nama":"Fiksi"},
                "buku":{"judul":"Laut","hargaSewa":250,"namaPenerbitReal":7,
                        "keterangan":{"a":1},"promo":{"jumlah":10},
                        "penerbit":{"deskripsi":[1]},"bahasa":{"deletedAt":5}}})")
            << QByteArray(R"({"id":"bp1","createdAt":"2024-05-01T10:00:00.000Z",
                "jumlahSiapPinjam":2,"isPin":true,"isVisible":true,
                "katalogBukuPerpustakaan":{"id":"k1","nama":"Fiksi"},
                "buku":{"judul":"Laut","hargaSewa":250,"namaPenerbitReal":7,
                        "keterangan":{"a":1},"promo":{"jumlah":10,"mulaiPromo":null},
                        "penerbit":{"deskripsi":[1]},"bahasa":{"deletedAt":5}}})");
        // A missing book is written as null, not as a record full of nulls.
        QTest::newRow("item without book")
            << "item" << QByteArray(R"({"id":"a"})") << QByteArray(R"({"id":"a","buku":null})");
        // 10:00 at +07:00 is 03:00 UTC, so the time is written with Z. The six fraction digits
        // stay, whereas a time without microseconds is written with three.
        QTest::newRow("microseconds kept")
            << "item" << QByteArray(R"({"updatedAt":"2024-05-01T10:00:00.123456+07:00"})")
            << QByteArray(R"({"updatedAt":"2024-05-01T03:00:00.123456Z"})");
        // Without a zone in the input the time is neither shifted nor marked with Z; only the
        // three fraction digits are added.
        QTest::newRow("local time stays local")
            << "item" << QByteArray(R"({"updatedAt":"2024-05-01T10:00:00"})")
            << QByteArray(R"({"updatedAt":"2024-05-01T10:00:00.000"})");
        // Text is not converted to a bool, even when it spells one.
        QTest::newRow("isVisible text")
            << "item" << QByteArray(R"({"isVisible":"true"})") << QByteArray();
        // The integer rule of the page counters holds inside the nested book too, and one bad
        // field there refuses the whole item.
        QTest::newRow("page count real")
            << "item" << QByteArray(R"({"buku":{"jumlahHalaman":120.0}})") << QByteArray();
        // promo has to be an object; an empty list does not pass for a missing promo.
        QTest::newRow("promo list")
            << "item" << QByteArray(R"({"buku":{"promo":[]}})") << QByteArray();
        // createdAt is strict: text that is no date refuses the item, while pinjamTersediaLagi in
        // the detail turns such text into null.
        QTest::newRow("date not a date")
            << "item" << QByteArray(R"({"createdAt":"kemarin"})") << QByteArray();
        // This is 2^64 - 1, above the signed 64-bit maximum of 9223372036854775807; a plain cast
        // would turn the price into -1.
        QTest::newRow("price huge integer")
            << "item" << QByteArray(R"({"buku":{"hargaSewa":18446744073709551615}})")
            << QByteArray();

        QTest::newRow("list missing")
            << "list" << QByteArray("{}") << QByteArray(R"({"listData":[]})");
        // "b" before "a" shows that reading does not sort by id.
        QTest::newRow("list in order")
            << "list" << QByteArray(R"({"listData":[{"id":"b"},{"id":"a"}]})")
            << QByteArray(R"({"listData":[{"id":"b"},{"id":"a"}]})");

        // The detail of one item.
        QTest::newRow("detail lenient date unparsable")
            << "detail"
            << QByteArray(R"({"id":"x","pinjamTersediaLagi":"segera","jumlahSoftCopy":3})")
            << QByteArray(R"({"id":"x","pinjamTersediaLagi":null,"jumlahSoftCopy":3})");
        // The lenient field still yields a real date when the text can be parsed.
        QTest::newRow("detail lenient date read")
            << "detail" << QByteArray(R"({"pinjamTersediaLagi":"2024-06-01T08:00:00Z"})")
            << QByteArray(R"({"pinjamTersediaLagi":"2024-06-01T08:00:00.000Z"})");
        // The leniency covers text only: a number in the date's place refuses the detail.
        QTest::newRow("detail lenient date number")
            << "detail" << QByteArray(R"({"pinjamTersediaLagi":5})") << QByteArray();
        // In the detail the category's deletedAt is passed through, so "kapan" survives although
        // it is no date. deskripsi may hold an object and namaPenerbitReal a bool, and the missing
        // warnaDasar is written as null.
        QTest::newRow("detail nested records")
            << "detail" << QByteArray(R"({"perpustakaan":{"NPSN":"123","deskripsi":{"x":1}},
                "katalogBukuPerpustakaan":{"urutanDitampilkan":2,"deletedAt":"kapan"},
                "buku":{"kategori":{"id":"c","nama":"Sains"},"keterangan":"teks",
                        "namaPenerbitReal":false}})")
            << QByteArray(R"({"perpustakaan":{"NPSN":"123","deskripsi":{"x":1},"warnaDasar":null},
                "katalogBukuPerpustakaan":{"urutanDitampilkan":2,"deletedAt":"kapan"},
                "buku":{"kategori":{"id":"c","nama":"Sains"},"keterangan":"teks",
                        "namaPenerbitReal":false}})");
        // The detail's book refuses an object as keterangan, although the catalogue item's book
        // and the reader's book both keep one.
        QTest::newRow("detail keterangan object")
            << "detail" << QByteArray(R"({"buku":{"keterangan":{}}})") << QByteArray();
        QTest::newRow("detail category position text")
            << "detail" << QByteArray(R"({"katalogBukuPerpustakaan":{"urutanDitampilkan":"2"}})")
            << QByteArray();

        // Rent schemes: display records with defaults.
        QTest::newRow("scheme empty")
            << "schemes" << QByteArray(R"({"listSkemaSewa":[{}]})")
            << QByteArray(R"({"listSkemaSewa":[{"id":"","nama":"-","hargaToken":0}]})");
        // Numbers and bools become text for id and nama, and a null name gets the default "-". The
        // price loses its fraction towards zero: 12.9 gives 12, and -2.5 gives -2, not -3.
        QTest::newRow("scheme coerced")
            << "schemes"
            << QByteArray(
                   R"({"listSkemaSewa":[{"id":7,"nama":true,"hargaToken":12.9,"durasiHari":7},
                                                {"id":"s2","nama":null,"hargaToken":-2.5}]})")
            << QByteArray(R"({"listSkemaSewa":[{"id":"7","nama":"true","hargaToken":12},
                                                {"id":"s2","nama":"-","hargaToken":-2}]})");
        QTest::newRow("schemes missing")
            << "schemes" << QByteArray("{}") << QByteArray(R"({"listSkemaSewa":[]})");
        // Prices are cut to whole numbers but not parsed from text, so "5" is refused where 12.9
        // is accepted.
        QTest::newRow("scheme price text")
            << "schemes" << QByteArray(R"({"listSkemaSewa":[{"hargaToken":"5"}]})") << QByteArray();
        // The duration is checked although renderSchemes does not show it; refusal is the visible
        // effect.
        QTest::newRow("scheme duration text")
            << "schemes" << QByteArray(R"({"listSkemaSewa":[{"durasiHari":"7"}]})") << QByteArray();
        // An empty object gets the defaults, but an element that is no object has nothing to
        // default from and refuses the list.
        QTest::newRow("scheme not object")
            << "schemes" << QByteArray(R"({"listSkemaSewa":[1]})") << QByteArray();
        // Converting a real outside the target's range to an integer is undefined in C++, so the
        // range has to be checked before the fraction is cut.
        QTest::newRow("scheme price beyond 64 bits")
            << "schemes" << QByteArray(R"({"listSkemaSewa":[{"hargaToken":1e300}]})")
            << QByteArray();
        // Written as an integer, unlike 1e300, so a range check made for reals alone would not
        // cover it; cast to 64 bits it would become -1.
        QTest::newRow("scheme price unsigned beyond 64 bits")
            << "schemes" << QByteArray(R"({"listSkemaSewa":[{"hargaToken":18446744073709551615}]})")
            << QByteArray();

        // The reader's book.
        QTest::newRow("book keterangan object")
            << "book" << QByteArray(R"({"keterangan":{"b":1,"a":[2]},"namaPenerbitReal":"PT X"})")
            << QByteArray(R"({"keterangan":{"b":1,"a":[2]},"namaPenerbitReal":"PT X"})");
        // The reader's book wants text here, while the catalogue item accepts 7 and the detail
        // accepts false for the same key.
        QTest::newRow("book publisher name number")
            << "book" << QByteArray(R"({"namaPenerbitReal":5})") << QByteArray();
        QTest::newRow("book warning text")
            << "book" << QByteArray(R"({"peringatan":"ya"})") << QByteArray();
        QTest::newRow("book category text")
            << "book" << QByteArray(R"({"kategori":"Sains"})") << QByteArray();
        // Keys missing from the nested category come back as null, and its deletedAt keeps the
        // number 1 unchanged.
        QTest::newRow("book category record")
            << "book" << QByteArray(R"({"kategori":{"nama":"Sains","deletedAt":1}})")
            << QByteArray(R"({"kategori":{"id":null,"createdAt":null,"updatedAt":null,
                "nama":"Sains","deletedAt":1}})");

        // Categories.
        QTest::newRow("categories missing")
            << "categories" << QByteArray("{}")
            << QByteArray(R"({"totalAllData":null,"listKatalogBukuPerpustakaan":[]})");
        // Reading does not filter out deleted categories; code that uses the list sees them with
        // deletedAt set. A date without a time becomes midnight with no zone.
        QTest::newRow("deleted category kept")
            << "categories"
            << QByteArray(
                   R"({"listKatalogBukuPerpustakaan":[{"id":"a","deletedAt":"2024-01-01"}]})")
            << QByteArray(R"({"listKatalogBukuPerpustakaan":[{"id":"a","icon":null,
                "deletedAt":"2024-01-01T00:00:00.000"}]})");
        // In this list deletedAt is a strict date, unlike the category nested in a detail, which
        // keeps "kapan".
        QTest::newRow("category deletedAt not date")
            << "categories" << QByteArray(R"({"listKatalogBukuPerpustakaan":[{"deletedAt":"x"}]})")
            << QByteArray();
        QTest::newRow("category position text")
            << "categories"
            << QByteArray(R"({"listKatalogBukuPerpustakaan":[{"urutanDitampilkan":"1"}]})")
            << QByteArray();
        // icon is a record with an id, so a bare id in its place is refused.
        QTest::newRow("category icon text")
            << "categories" << QByteArray(R"({"listKatalogBukuPerpustakaan":[{"icon":"i"}]})")
            << QByteArray();
    }
    void reading() {
        QFETCH(QString, model);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        check(readers().value(model), input, expected);
    }

    // Writers write every key of their table, in table order, also when the record is empty.
    void writerKeys_data() {
        // The keys are worked out while the table is built, from default-constructed records; the
        // test itself then compares two strings, and any change in order fails it.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("item") << keysOf(wire::write(model_all_buku_perpustakaan::Payload{}))
                              << "id,createdAt,updatedAt,buku,jumlahSoftCopy,jumlahSiapPinjam,"
                                 "bukuId,isPin,isVisible,katalogBukuPerpustakaan";
        QTest::newRow("item book")
            << keysOf(wire::write(model_all_buku_perpustakaan::Buku{}))
            << "judul,sinopsis,jumlahHalaman,tahunTerbit,isbn,eIsbn,ilustrator,penulis,hargaBeli,"
               "hargaSewa,assetSampulId,namaPenerbitReal,peringatan,keterangan,bahasa,penerbit,"
               "promo,id,createdAt,updatedAt,assetBukuId";
        // Compared with the item, the detail adds perpustakaan after updatedAt and
        // pinjamTersediaLagi after jumlahSiapPinjam.
        QTest::newRow("detail") << keysOf(
                                       wire::write(model_one_buku_perpustakaan::BukuPerpustakaan{}))
                                << "id,createdAt,updatedAt,perpustakaan,buku,jumlahSoftCopy,"
                                   "jumlahSiapPinjam,pinjamTersediaLagi,bukuId,isPin,isVisible,"
                                   "katalogBukuPerpustakaan";
        // This is the item's book plus kategori between bahasa and penerbit: 22 keys instead of
        // 21.
        QTest::newRow("detail book")
            << keysOf(wire::write(model_one_buku_perpustakaan::Buku{}))
            << "judul,sinopsis,jumlahHalaman,tahunTerbit,isbn,eIsbn,ilustrator,penulis,hargaBeli,"
               "hargaSewa,assetSampulId,namaPenerbitReal,peringatan,keterangan,bahasa,kategori,"
               "penerbit,promo,id,createdAt,updatedAt,assetBukuId";
        // The same 22 keys in the same order as the detail's book; readerBookFromLocalRow counts
        // on that number.
        QTest::newRow("reader book") << keysOf(wire::write(ModelBuku{}))
                                     << "judul,sinopsis,jumlahHalaman,tahunTerbit,isbn,eIsbn,"
                                        "ilustrator,penulis,hargaBeli,hargaSewa,assetSampulId,"
                                        "namaPenerbitReal,peringatan,keterangan,bahasa,kategori,"
                                        "penerbit,promo,id,createdAt,updatedAt,assetBukuId";
        QTest::newRow("publisher") << keysOf(wire::write(model_buku::Penerbit{}))
                                   << "id,createdAt,updatedAt,nama,kode,noTelepon,deskripsi,email,"
                                      "namaPIC,contactPersonPIC,tahunBerdiri";
        QTest::newRow("promo") << keysOf(wire::write(model_one_buku_perpustakaan::Promo{}))
                               << "id,createdAt,updatedAt,mulaiPromo,batasPromo,tipe,jumlah";
        QTest::newRow("library") << keysOf(wire::write(model_one_buku_perpustakaan::Perpustakaan{}))
                                 << "id,kode,nama,deskripsi,noTelepon,email,tahunBerdiri,"
                                    "warnaDasar,NPSN";
        QTest::newRow("category")
            << keysOf(wire::write(model_katalog_perpus_all::KatalogBukuPerpustakaan{}))
            << "id,createdAt,updatedAt,nama,urutanDitampilkan,icon,sampulId,deletedAt";
    }
    void writerKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(keys, expected);
    }

    // Compares records, not JSON texts, because writing adds the missing keys as null. The input
    // mixes a UTC time with microseconds, a zoneless time and a list as katalogBukuPerpustakaan,
    // so a loss in any of these would show.
    void writtenItemReadsBackEqual() {
        const Json in = parse(R"({"id":"bp","createdAt":"2024-01-02T03:04:05.000006Z",
            "updatedAt":"2024-01-02T03:04:05","jumlahSoftCopy":1,"isVisible":false,
            "katalogBukuPerpustakaan":[1,"a"],
            "buku":{"id":"b","promo":{"batasPromo":"2024-02-01"},"penerbit":{"nama":"P"}}})");
        const auto item = wire::read<model_all_buku_perpustakaan::Payload>(in);
        QCOMPARE(wire::read<model_all_buku_perpustakaan::Payload>(wire::write(item)), item);
    }

    // One token stands for a full hundred of hargaSewa and the rest is dropped: 250 gives 2 and
    // 199 gives 1, not 2. A book without a price costs 0 tokens.
    void tokenPrice_data() {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<qint64>("tokens");
        QTest::newRow("250") << QByteArray(R"({"hargaSewa":250})") << qint64(2);
        QTest::newRow("199") << QByteArray(R"({"hargaSewa":199})") << qint64(1);
        QTest::newRow("absent") << QByteArray("{}") << qint64(0);
    }
    void tokenPrice() {
        QFETCH(QByteArray, book);
        QFETCH(qint64, tokens);
        QCOMPARE(wire::read<model_all_buku_perpustakaan::Buku>(parse(book)).tokenPrice(), tokens);
    }

    // The icon's id comes first and sampulId is the fallback. An empty id counts as missing: with
    // {"id":""} and "s" the result is "s", and with both empty there is no image.
    void categoryTileImage_data() {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("image"); // null: no image
        QTest::newRow("icon") << QByteArray(R"({"icon":{"id":"i"},"sampulId":"s"})") << "i";
        QTest::newRow("empty icon id") << QByteArray(R"({"icon":{"id":""},"sampulId":"s"})") << "s";
        QTest::newRow("no icon") << QByteArray(R"({"sampulId":"s"})") << "s";
        QTest::newRow("neither") << QByteArray(R"({"icon":{"id":""},"sampulId":""})") << QString();
    }
    void categoryTileImage() {
        QFETCH(QByteArray, category);
        QFETCH(QString, image);
        const auto c =
            wire::read<model_katalog_perpus_all::KatalogBukuPerpustakaan>(parse(category));
        QCOMPARE(c.tileImageId().value_or(QString()), image);
        // A null QString equals an empty one, so the comparison above would also pass for an
        // optional holding "". This check tells that apart from no image at all.
        QCOMPARE(c.tileImageId().has_value(), !image.isNull());
    }

    // Offline, the reader builds the book from its local row with four fields.
    void readerBookFromLocalRow() {
        // Designated initialisers must follow the order in which the members are declared, which
        // is why id comes last.
        const ModelBuku book{.judul = QStringLiteral("Laut"),
                             .jumlahHalaman = 120,
                             .penulis = QStringLiteral("Ani"),
                             .id = QStringLiteral("b1")};
        const Json out = wire::write(book);
        // Even a book with four fields is written with its full set of keys; adding a key to the
        // book's table means changing this count and the "reader book" row.
        QCOMPARE(out.size(), size_t(22));
        for (auto it = out.begin(); it != out.end(); ++it) {
            const bool set = it.key() == "judul" || it.key() == "jumlahHalaman" ||
                             it.key() == "penulis" || it.key() == "id";
            // Passes when exactly one side is true: judul is set and not null, isbn is unset and
            // null. A set field that gets lost and an unset one written with a default both fail,
            // and the message names the key.
            QVERIFY2(set != it.value().is_null(), it.key().c_str());
        }
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TstCatalogueModels)
#include "tst_catalogue_models.moc"
