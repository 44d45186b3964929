// The member's collection, reading statistics and vouchers.

#include "api/koleksi/model/model_koleksi.h"
#include "api/laporan-literasi/model/model_ringkasan_anggota.h"
#include "api/laporan-literasi/model/model_statistik_durasi.h"
#include "api/laporan-literasi/model/model_statistik_kategori.h"
#include "api/voucher-info/model/model_voucher_info_all.h"
#include "api/voucher/model/model_redeem.h"
#include "wire_table.h"

#include <QTest>

using namespace wire_table;

namespace {

// The statistics records have no writer: render what they hold.
Json renderDurasi(const Json& in) {
    // Starts from an explicit array, since a default Json value is null and an empty list would
    // then render as null instead of [].
    Json list = Json::array();
    // The loop binds directly to a data member of the value just read, which keeps that temporary
    // alive for the whole loop.
    for (const DurasiHarian& d : wire::read<StatistikDurasi>(in).listData)
        list.push_back(Json{{"tanggal", d.tanggal.toStdString()}, {"totalDurasi", d.totalDurasi}});
    return Json{{"listData", list}};
}

// Labels and counts are shown as stored after reading, so the defaults and conversions made by the
// reader become visible in the expected JSON.
Json renderKategori(const Json& in) {
    Json list = Json::array();
    for (const KategoriStat& k : wire::read<StatistikKategori>(in).listData)
        list.push_back(Json{{"kategori", k.kategori.toStdString()}, {"jumlah", k.jumlah}});
    return Json{{"listData", list}};
}

// Shows only the two totals the record keeps. The page total is left out, although the reader
// still checks its type, as the row with that key as text shows.
Json renderRingkasan(const Json& in) {
    const auto r = wire::read<RingkasanAnggota>(in);
    return Json{{"totalBukuDibaca", r.totalBukuDibaca},
                {"totalDurasiMembaca", r.totalDurasiMembaca}};
}

// Maps the name in a row's model column to the function that reads the input and gives back JSON.
// Types with a writer go through written<T>(); the three statistics types use the renderers above.
const QMap<QString, Reader>& readers() {
    static const QMap<QString, Reader> map{
        {"collection", written<ModelKoleksi>()},
        {"copy", written<model_koleksi::BukuAnggota>()},
        {"durasi", renderDurasi},
        {"kategori", renderKategori},
        {"ringkasan", renderRingkasan},
        {"redeem", written<Redeem>()},
        {"places", written<VoucherInfoAll>()},
    };
    return map;
}

} // namespace

class TstCollectionModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected JSON need not name every key that is written. The first row lists four keys, while
    // writerKeys shows nine for the same empty page.
    void reading_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected"); // empty: the whole answer is refused

        QTest::newRow("collection empty")
            << "collection" << QByteArray("{}")
            << QByteArray(
                   R"({"totalAllData":null,"nextPage":null,"previousPage":null,"payload":[]})");
        QTest::newRow("entry price text")
            << "collection" << QByteArray(R"({"payload":[{"id":"e","harga":"15000","tipe":"SEWA",
                "waktuHabis":"2024-07-01T00:00:00Z","bukuId":"b"}]})")
            << QByteArray(R"({"payload":[{"id":"e","harga":"15000","tipe":"SEWA",
                "waktuHabis":"2024-07-01T00:00:00.000Z","bukuAnggota":null,"bukuId":"b"}]})");
        // The price of a collection entry is text in this model, so a number is refused although
        // the same digits in quotes pass in the row above.
        QTest::newRow("entry price number")
            << "collection" << QByteArray(R"({"payload":[{"harga":15000}]})") << QByteArray();
        // One bad date in one entry refuses the whole page; the entry is not skipped and the date
        // is not turned into null.
        QTest::newRow("entry end not a date")
            << "collection" << QByteArray(R"({"payload":[{"waktuHabis":"besok"}]})")
            << QByteArray();
        QTest::newRow("copy inside entry")
            << "collection"
            << QByteArray(
                   R"({"payload":[{"bukuAnggota":{"id":"c","judul":"Laut","jumlahHalaman":12}}]})")
            << QByteArray(
                   R"({"payload":[{"bukuAnggota":{"id":"c","judul":"Laut","jumlahHalaman":12}}]})");
        QTest::newRow("copy page count text")
            << "copy" << QByteArray(R"({"jumlahHalaman":"12"})") << QByteArray();
        // The page count must be a whole number. A fraction is refused here, whereas the daily
        // seconds below are cut to an integer.
        QTest::newRow("copy page count real")
            << "copy" << QByteArray(R"({"jumlahHalaman":12.5})") << QByteArray();

        // Missing fields get plain defaults, an empty date and 0 seconds, instead of null.
        QTest::newRow("day empty")
            << "durasi" << QByteArray(R"({"listData":[{}]})")
            << QByteArray(R"({"listData":[{"tanggal":"","totalDurasi":0}]})");
        // The fraction is dropped, not rounded: 90.7 becomes 90.
        QTest::newRow("day real seconds")
            << "durasi"
            << QByteArray(R"({"listData":[{"tanggal":"2024-05-06","totalDurasi":90.7}]})")
            << QByteArray(R"({"listData":[{"tanggal":"2024-05-06","totalDurasi":90}]})");
        QTest::newRow("day seconds text")
            << "durasi" << QByteArray(R"({"listData":[{"totalDurasi":"90"}]})") << QByteArray();
        // The largest signed 64-bit value is about 9.22e18, so 9.3e18 cannot be held. It must be
        // refused before conversion, because casting such a double to an integer is undefined in
        // C++.
        QTest::newRow("day seconds beyond 64 bits")
            << "durasi" << QByteArray(R"({"listData":[{"totalDurasi":9.3e18}]})") << QByteArray();
        QTest::newRow("days missing")
            << "durasi" << QByteArray(R"({"listData":null})") << QByteArray(R"({"listData":[]})");
        // Covers each fallback at once: a null label becomes "-", the number 12 becomes the text
        // "12", a missing count becomes 0 and 3.9 is cut to 3.
        QTest::newRow("category defaults")
            << "kategori"
            << QByteArray(R"({"listData":[{"kategori":null},{"kategori":12,"jumlah":3.9}]})")
            << QByteArray(
                   R"({"listData":[{"kategori":"-","jumlah":0},{"kategori":"12","jumlah":3}]})");
        // A boolean is not taken as 1, even though real numbers are accepted for this field.
        QTest::newRow("category count boolean")
            << "kategori" << QByteArray(R"({"listData":[{"jumlah":true}]})") << QByteArray();
        QTest::newRow("summary empty")
            << "ringkasan" << QByteArray("{}")
            << QByteArray(R"({"totalBukuDibaca":0,"totalDurasiMembaca":0})");
        QTest::newRow("summary numbers")
            << "ringkasan"
            << QByteArray(
                   R"({"totalBukuDibaca":4,"totalDurasiMembaca":3725.5,"totalHalamanDibaca":80})")
            << QByteArray(R"({"totalBukuDibaca":4,"totalDurasiMembaca":3725})");
        QTest::newRow("summary unkept key text")
            << "ringkasan" << QByteArray(R"({"totalHalamanDibaca":"80"})") << QByteArray();

        QTest::newRow("redeem empty")
            << "redeem" << QByteArray("{}")
            << QByteArray(R"({"id":null,"username":null,"passwordUpdatedAt":null,"email":null,
                "nama":null,"jenisKelamin":null,"urlFotoProfil":null,"tokenForgotPassword":null,
                "tokenForgotPasswordExpiredAt":null,"token":null,"role":null})");
        // The role object and the picture value pass through unchanged whatever their JSON kind,
        // while the token balance must be a number, as the next row shows.
        QTest::newRow("redeem balance")
            << "redeem"
            << QByteArray(R"({"token":150,"role":{"nama":"anggota"},"urlFotoProfil":1})")
            << QByteArray(R"({"token":150,"role":{"nama":"anggota"},"urlFotoProfil":1})");
        QTest::newRow("redeem balance text")
            << "redeem" << QByteArray(R"({"token":"150"})") << QByteArray();
        QTest::newRow("places")
            << "places"
            << QByteArray(R"({"listGetVoucher":[{"judul":"Toko","icon":{"id":"i"}},{"id":"p2"}]})")
            << QByteArray(R"({"listGetVoucher":[{"judul":"Toko","link":null,
                "icon":{"id":"i","originalName":null}},{"id":"p2","icon":null}]})");
        // A missing list reads as an empty one, so callers can loop over it without a null check.
        QTest::newRow("places missing")
            << "places" << QByteArray("{}") << QByteArray(R"({"listGetVoucher":[]})");
        QTest::newRow("place icon text")
            << "places" << QByteArray(R"({"listGetVoucher":[{"icon":"i"}]})") << QByteArray();
    }
    void reading() {
        QFETCH(QString, model);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        // The model name must be a key of readers(); otherwise value() returns an empty function
        // with nothing to run.
        check(readers().value(model), input, expected);
    }

    // Pins both the names and the order of the written keys. The objects are default-constructed,
    // so the rows also prove that unset fields are still written instead of being left out.
    void writerKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("collection page")
            << keysOf(wire::write(ModelKoleksi{}))
            << "totalAllData,totalData,limit,totalPage,currentPage,lastPage,nextPage,previousPage,"
               "payload";
        QTest::newRow("entry") << keysOf(wire::write(model_koleksi::Payload{}))
                               << "id,createdAt,updatedAt,tipe,harga,waktuHabis,bukuAnggota,bukuId";
        QTest::newRow("copy") << keysOf(wire::write(model_koleksi::BukuAnggota{}))
                              << "id,createdAt,updatedAt,namaKategori,namaPenerbit,judul,sinopsis,"
                                 "jumlahHalaman,tahunTerbit,isbn,eIsbn,bahasa,penulis,ilustrator,"
                                 "assetSampulId,assetBukuId";
        QTest::newRow("place") << keysOf(wire::write(GetVoucher{}))
                               << "id,createdAt,updatedAt,judul,link,icon";
    }
    void writerKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(keys, expected);
    }

    // The statistics screen builds its "Lainnya" slice itself.
    void categoryShareBuiltDirectly() {
        // Relies on the record accepting brace initialisation with the label first and the count
        // second; reordering its fields would break this use.
        const KategoriStat lainnya{QStringLiteral("Lainnya"), 7};
        QCOMPARE(lainnya.kategori, QStringLiteral("Lainnya"));
        QCOMPARE(lainnya.jumlah, qint64(7));
        // The "-" label is the record's own default, so it also applies to records that never went
        // through the reader.
        QCOMPARE(KategoriStat{}.kategori, QStringLiteral("-"));
    }
};

// These tests need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TstCollectionModels)
#include "tst_collection_models.moc"
