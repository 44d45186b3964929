// The catalogue, collection, report and voucher routines against the fake service: what each
// sends (method, path, query, body) and what comes back.

#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"
#include "api/buku-perpustakaan/data/buku_perpustakaan_get_one.h"
#include "api/buku-perpustakaan/data/catalogue_query.h"
#include "api/buku-perpustakaan/data/get_baru_dibaca.h"
#include "api/buku-perpustakaan/data/get_terbaru.h"
#include "api/buku-perpustakaan/data/get_terpopuler.h"
#include "api/buku/data/buku_anggota_get_one.h"
#include "api/buku/data/buku_get_one.h"
#include "api/katalog-perpus/data/get_all_katalog_perpus.h"
#include "api/koleksi/data/check_collection.h"
#include "api/koleksi/data/get_koleksi.h"
#include "api/laporan-kunjungan/data/catat_kunjungan.h"
#include "api/laporan-literasi/data/get_ringkasan_anggota.h"
#include "api/laporan-literasi/data/get_statistik_durasi.h"
#include "api/laporan-literasi/data/get_statistik_kategori.h"
#include "api/laporan-literasi/data/post_laporan_literasi.h"
#include "api/skema-sewa/data/skema_sewa_get_all.h"
#include "api/voucher-info/data/get_voucher_info_all.h"
#include "api/voucher/data/redeem_voucher.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include <QCoro/QCoroTask>
#include <QTest>

namespace {

// Each request is described twice under one name: calls() stores the code that makes it, and the
// data table stores the expected method, target, body and result text. The test finds the call by
// the current row's name, runs it to completion through waitTask, compares its short summary, and
// then reads the fake service's log. A new case therefore needs an entry in both places with the
// same spelling. The fixture is reset and signed in before each row, so the log holds that row's
// request alone. The library id must agree with the one written out in the expected paths.
const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);

// What a call brought back: "-" for no data, else a short summary of the result.
using Call = std::function<QString()>;

// The summary runs only when data is present, so the lambdas may use their argument without
// checking it. Error details in the response are not part of the text: a refused call shows up
// simply as "-".
template <class T, class Summary> QString outcome(const APIResponse<T>& r, Summary summary) {
    return r.data ? summary(*r.data) : QStringLiteral("-");
}

// Joins the titles in list order, so a comparison also checks sorting and paging. A missing title
// becomes "?", but a missing book record is not handled: each item must have its buku set.
QString titles(const QList<model_all_buku_perpustakaan::Payload>& items) {
    QStringList out;
    for (const auto& item : items)
        out << item.buku->judul.value_or("?");
    return out.join(u',');
}

// The map is built once, on first use, and building it sends nothing, since each entry is a lambda
// that runs only when called. This matters because the log must not fill up before a row starts.
const QMap<QString, Call>& calls() {
    static const QMap<QString, Call> map{
        {"catalogue",
         [] {
             // Shows the number of items on the page against the total for the library, here "5 of
             // 8". A total absent from the answer would read -1, which cannot be mistaken for an
             // empty library.
             return outcome(waitTask(getAllBukuPerpustakaan(kLib)),
                            [](const ModelAllBukuPerpustakaan& m) -> QString {
                                return QString::number(m.payload.size()) + " of " +
                                       QString::number(m.totalAllData.value_or(-1));
                            });
         }},
        {"catalogue pinned",
         [] {
             return outcome(
                 waitTask(getAllBukuPerpustakaan(kLib, CatalogueQuery{.isPin = true}.toJson())),
                 [](const ModelAllBukuPerpustakaan& m) { return titles(m.payload); });
         }},
        {"catalogue title search",
         [] {
             // The plus signs are the point of this search: they must leave as %2B, because a bare
             // + in a query is commonly read back as a space.
             return outcome(
                 waitTask(getAllBukuPerpustakaan(kLib, CatalogueQuery{.judul = "C++"}.toJson())),
                 [](const ModelAllBukuPerpustakaan& m) { return titles(m.payload); });
         }},
        {"catalogue every key",
         [] {
             // The spaces around the search word must be trimmed: "  bintang " is sent as
             // q=bintang.
             CatalogueQuery q{.q = "  bintang ",
                              .katalogBukuPerpustakaanId = "kat-sains",
                              .promoOnly = true,
                              .page = 1};
             // Free filter keys follow the named ones in the query, in the order written here,
             // which is not alphabetical. The false value must still be sent as
             // bisaDipinjam=false, not dropped as if it were unset.
             q.filter = wire::Json{{"bahasaId", "id"}, {"tahunMin", 2020}, {"bisaDipinjam", false}};
             return outcome(waitTask(getAllBukuPerpustakaan(kLib, q.toJson())),
                            [](const ModelAllBukuPerpustakaan& m) { return titles(m.payload); });
         }},
        {"catalogue empty search left out",
         [] {
             // Search texts made only of spaces count as no search, so neither key is sent and
             // page=2 is all that remains of the query.
             return outcome(waitTask(getAllBukuPerpustakaan(
                                kLib, CatalogueQuery{.q = "  ", .judul = " ", .page = 2}.toJson())),
                            [](const ModelAllBukuPerpustakaan& m) { return titles(m.payload); });
         }},
        {"catalogue unknown library",
         [] {
             // The summary returns an empty string, which differs from "-", so the row fails if
             // data unexpectedly arrives.
             return outcome(waitTask(getAllBukuPerpustakaan("tidak-ada")),
                            [](const auto&) { return QString(); });
         }},
        {"recently read",
         [] {
             return outcome(waitTask(getBaruDibaca(kLib)),
                            [](const ListBukuPerpustakaan& l) { return titles(l.listData); });
         }},
        {"newest",
         [] {
             // Two titles are enough to show the order, and leave the row independent of the rest
             // of the list.
             return outcome(waitTask(getTerbaru(kLib)), [](const ListBukuPerpustakaan& l) {
                 return titles(l.listData.mid(0, 2));
             });
         }},
        {"popular",
         [] {
             return outcome(waitTask(getTerpopuler(kLib)), [](const ListBukuPerpustakaan& l) {
                 return titles(l.listData.mid(0, 2));
             });
         }},
        {"popular this week",
         [] {
             // The optional day count adds ?days=7; the call above without it must send no query
             // at all. The full list is compared here.
             return outcome(waitTask(getTerpopuler(kLib, 7)),
                            [](const ListBukuPerpustakaan& l) { return titles(l.listData); });
         }},
        {"item detail",
         [] {
             return outcome(waitTask(getOneBukuPerpustakaan("bp-2")),
                            [](const model_one_buku_perpustakaan::BukuPerpustakaan& d) -> QString {
                                // The explicit QString return type turns the joined pieces into a
                                // real string before the lambda ends. Should Qt's string builder
                                // be enabled, + yields a proxy that refers to its operands, some
                                // of which are temporaries here. A count of 0 ready copies stays
                                // distinct from a missing count, which reads -1.
                                return d.buku->judul.value_or("?") + " ready " +
                                       QString::number(d.jumlahSiapPinjam.value_or(-1)) +
                                       (d.pinjamTersediaLagi ? " back later" : "") + " at " +
                                       d.perpustakaan->kode.value_or("?");
                            });
         }},
        {"reader book",
         [] {
             return outcome(waitTask(getOneBuku("buku-1")), [](const ModelBuku& b) -> QString {
                 return b.judul.value_or("?") + " " + b.kategori->nama.value_or("?");
             });
         }},
        {"member copy",
         [] {
             return outcome(
                 waitTask(getOneBukuAnggota("ba-buku-4")),
                 [](const model_koleksi::BukuAnggota& c) { return c.judul.value_or("?"); });
         }},
        {"categories",
         [] {
             return outcome(waitTask(getAllKatalogPerpus(kLib)), [](const KatalogPerpusAll& k) {
                 QStringList out;
                 // Deleted categories are not filtered out by the routine; the mark "(x)" shows
                 // which entries carry a deletion time, as in "Arsip Lama(x)".
                 for (const auto& c : k.listKatalogBukuPerpustakaan)
                     out << c.nama.value_or("?") + (c.deletedAt ? "(x)" : "");
                 return out.join(u',');
             });
         }},
        {"collection",
         [] {
             return outcome(waitTask(getCollections(kLib)), [](const ModelKoleksi& k) {
                 QStringList out;
                 for (const auto& e : k.payload)
                     out << e.tipe.value_or("?") + ":" + e.bukuAnggota->judul.value_or("?");
                 return out.join(u',');
             });
         }},
        {"collection rented page 1",
         [] {
             // Extra parameters go out in the order given, tipe before page, and the number 1 is
             // sent as plain text in the query.
             return outcome(
                 waitTask(getCollections(kLib, {{"tipe", "SEWA"}, {"page", 1}})),
                 [](const ModelKoleksi& k) { return QString::number(k.payload.size()); });
         }},
        {"held book",
         [] {
             // This routine hands back raw JSON instead of a model, so the lambda picks the field
             // itself and relies on tipe being present as text.
             return outcome(waitTask(checkCollection("buku-1")), [](const wire::Json& j) {
                 return QString::fromStdString(j["tipe"].get<std::string>());
             });
         }},
        {"book not held",
         [] {
             return outcome(waitTask(checkCollection("buku-2")),
                            [](const auto&) { return QString(); });
         }},
        {"rent schemes",
         [] {
             return outcome(waitTask(getAllSkemaSewa("buku-1")), [](const ListSkemaSewa& l) {
                 QStringList out;
                 for (const auto& s : l.listSkemaSewa)
                     out << s.nama + ":" + QString::number(s.hargaToken);
                 return out.join(u',');
             });
         }},
        {"rent schemes of no book",
         [] {
             // An empty book id is still sent, as ?bukuId=, and the answer is an empty list. The
             // result is therefore "0" and not "-".
             return outcome(waitTask(getAllSkemaSewa("")), [](const ListSkemaSewa& l) {
                 return QString::number(l.listSkemaSewa.size());
             });
         }},
        {"reading report",
         [] {
             // The time of day is in microseconds: 10 h 11 min 12 s is 36672 s, so 36672000000.
             // Being a local time, it is written to the body without a zone suffix, as
             // 2024-05-06T10:11:12.000.
             const auto at = wire::WireDateTime::local(QDate(2024, 5, 6), 36672000000LL);
             return outcome(
                 waitTask(postLaporanLiterasi("buku-1", 37, 12, at)),
                 [](const wire::Json& j) { return QString::number(j["durasi"].get<int>()); });
         }},
        {"reading per day",
         [] {
             // Called without an argument to pin the default period: the request must carry
             // days=7, and seven entries come back.
             return outcome(waitTask(getStatistikDurasi()), [](const StatistikDurasi& s) {
                 return QString::number(s.listData.size());
             });
         }},
        {"reading per category",
         [] {
             return outcome(waitTask(getStatistikKategori()),
                            [](const StatistikKategori& s) -> QString {
                                // value(0) gives a default record when the list is empty, so an
                                // empty answer fails the comparison instead of reading past the
                                // end of the list.
                                return s.listData.value(0).kategori + ":" +
                                       QString::number(s.listData.value(0).jumlah);
                            });
         }},
        {"reading totals",
         [] {
             return outcome(waitTask(getRingkasanAnggota()),
                            [](const RingkasanAnggota& r) -> QString {
                                return QString::number(r.totalBukuDibaca) + "/" +
                                       QString::number(r.totalDurasiMembaca);
                            });
         }},
        {"visit",
         [] {
             // There is no result to summarise, so "done" only says that the call finished; the
             // logged request is what this row really checks.
             waitTask(catatKunjungan());
             return QStringLiteral("done");
         }},
        {"voucher with slash and question mark",
         [] {
             // Both characters would change the meaning of the URL if sent raw: the slash would
             // start a new path segment and the question mark a query. They must arrive as %2F and
             // %3F.
             return outcome(waitTask(redeemVoucher("HEMAT/50?")),
                            [](const Redeem& r) { return QString::number(r.token.value_or(-1)); });
         }},
        {"unknown voucher",
         [] {
             // The leading space is kept and sent as %20, unlike in the catalogue search, where
             // blanks are trimmed. The code with the space is not accepted, hence no data.
             return outcome(waitTask(redeemVoucher(" VELMORA10")),
                            [](const auto&) { return QString(); });
         }},
        {"voucher places",
         [] {
             return outcome(waitTask(getVoucherInfoAll()), [](const VoucherInfoAll& v) {
                 return QString::number(v.listGetVoucher.size());
             });
         }},
    };
    return map;
}

} // namespace

class TstCatalogueRoutines : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

private Q_SLOTS:
    // Qt Test calls this before each data row, not just once per test function. The later check
    // for exactly one logged request depends on it, and on signing in leaving no entry of its own
    // in the log.
    void init() {
        fake.reset();
        fake.signIn();
    }

    void requests_data() {
        // The byte columns need explicit QByteArray values in the rows, because Qt Test stores a
        // bare string literal as a QString and the stored type must match the column. The result
        // column is a QString, so bare literals fit there.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target"); // path and query as sent
        QTest::addColumn<QByteArray>("body");   // exact bytes; empty: no body and no content type
        QTest::addColumn<QString>("result");    // "-": no data

        const QByteArray lib = "/buku-perpustakaan/by-id/perpus-velmora-1";
        QTest::newRow("catalogue") << QByteArray("GET") << lib << QByteArray() << "5 of 8";
        QTest::newRow("catalogue pinned") << QByteArray("GET") << lib + "?isPin=true"
                                          << QByteArray() << "Laut Bercerita,C++ untuk Pemula";
        // The brackets in the key are encoded too: %5B and %5D stand for [ and ], so the key reads
        // buku[judul][lke].
        QTest::newRow("catalogue title search")
            << QByteArray("GET") << lib + "?buku%5Bjudul%5D%5Blke%5D=C%2B%2B" << QByteArray()
            << "C++ untuk Pemula";
        QTest::newRow("catalogue every key")
            << QByteArray("GET")
            << lib +
                   "?q=bintang&katalogBukuPerpustakaanId=kat-sains&buku%5Bpromo%5D%5Bnoteql%5D=null"
                   "&page=1&bahasaId=id&tahunMin=2020&bisaDipinjam=false"
            << QByteArray() << "Bumi dan Bintang";
        // Three titles on page 2 complete the five of page 1, giving the total of 8 expected in
        // the first row.
        QTest::newRow("catalogue empty search left out")
            << QByteArray("GET") << lib + "?page=2" << QByteArray()
            << "Atlas Bintang,Catatan Tersembunyi,Kerajaan Maritim";
        QTest::newRow("catalogue unknown library")
            << QByteArray("GET") << QByteArray("/buku-perpustakaan/by-id/tidak-ada") << QByteArray()
            << "-";
        QTest::newRow("recently read")
            << QByteArray("GET") << QByteArray("/buku-perpustakaan/baru-dibaca/perpus-velmora-1")
            << QByteArray() << "Sejarah Nusantara,Laut Bercerita";
        QTest::newRow("newest") << QByteArray("GET")
                                << QByteArray("/buku-perpustakaan/terbaru/perpus-velmora-1")
                                << QByteArray() << "C++ untuk Pemula,Bumi dan Bintang";
        QTest::newRow("popular") << QByteArray("GET")
                                 << QByteArray("/buku-perpustakaan/terpopuler/perpus-velmora-1")
                                 << QByteArray() << "Laut Bercerita,Bumi dan Bintang";
        QTest::newRow("popular this week")
            << QByteArray("GET")
            << QByteArray("/buku-perpustakaan/terpopuler/perpus-velmora-1?days=7") << QByteArray()
            << "Laut Bercerita,Bumi dan Bintang,C++ untuk Pemula,The Quiet Ocean,Atlas Bintang";
        QTest::newRow("item detail")
            << QByteArray("GET") << QByteArray("/buku-perpustakaan/bp-2") << QByteArray()
            << "Bumi dan Bintang ready 0 back later at VLM01";
        QTest::newRow("reader book") << QByteArray("GET") << QByteArray("/buku/buku-1")
                                     << QByteArray() << "Laut Bercerita Fiksi";
        QTest::newRow("member copy") << QByteArray("GET") << QByteArray("/buku-anggota/ba-buku-4")
                                     << QByteArray() << "Sejarah Nusantara";
        QTest::newRow("categories")
            << QByteArray("GET") << QByteArray("/katalog-buku-perpustakaan/perpus-velmora-1")
            << QByteArray() << "Fiksi,Sains,Sejarah,Arsip Lama(x)";
        QTest::newRow("collection")
            << QByteArray("GET") << QByteArray("/koleksi/perpus-velmora-1") << QByteArray()
            << "PINJAM:Laut Bercerita,SEWA:Sejarah Nusantara";
        QTest::newRow("collection rented page 1")
            << QByteArray("GET") << QByteArray("/koleksi/perpus-velmora-1?tipe=SEWA&page=1")
            << QByteArray() << "1";
        QTest::newRow("held book")
            << QByteArray("GET") << QByteArray("/koleksi/check/buku-1") << QByteArray() << "PINJAM";
        QTest::newRow("book not held")
            << QByteArray("GET") << QByteArray("/koleksi/check/buku-2") << QByteArray() << "-";
        QTest::newRow("rent schemes")
            << QByteArray("GET") << QByteArray("/skema-sewa?bukuId=buku-1") << QByteArray()
            << "7 Hari:25,30 Hari:75";
        QTest::newRow("rent schemes of no book")
            << QByteArray("GET") << QByteArray("/skema-sewa?bukuId=") << QByteArray() << "0";
        // The two raw strings join into one body. Bytes are compared, not parsed JSON, so key
        // order, spacing and the .000 milliseconds all count. The page number 12 and the 37
        // seconds also show that the two integer arguments are not swapped.
        QTest::newRow("reading report")
            << QByteArray("POST") << QByteArray("/laporan-literasi/durasi-membaca")
            << QByteArray(R"({"bukuId":"buku-1","durasiHalaman":[{"halaman":12,"durasi":37,)"
                          R"("waktuMembaca":"2024-05-06T10:11:12.000"}]})")
            << "37";
        QTest::newRow("reading per day")
            << QByteArray("GET") << QByteArray("/laporan-literasi/statistik-durasi?days=7")
            << QByteArray() << "7";
        QTest::newRow("reading per category")
            << QByteArray("GET") << QByteArray("/laporan-literasi/statistik-kategori")
            << QByteArray() << "Fiksi:5";
        QTest::newRow("reading totals")
            << QByteArray("GET") << QByteArray("/laporan-literasi/ringkasan-anggota")
            << QByteArray() << "4/3725";
        QTest::newRow("visit") << QByteArray("POST") << QByteArray("/laporan-kunjungan/catat")
                               << QByteArray(R"({"platform":"mobile"})") << "done";
        // A POST without a body, so it must also go out without a content type.
        QTest::newRow("voucher with slash and question mark")
            << QByteArray("POST") << QByteArray("/voucher/redeem/HEMAT%2F50%3F") << QByteArray()
            << "75";
        QTest::newRow("unknown voucher")
            << QByteArray("POST") << QByteArray("/voucher/redeem/%20VELMORA10") << QByteArray()
            << "-";
        QTest::newRow("voucher places")
            << QByteArray("GET") << QByteArray("/list-get-voucher") << QByteArray() << "2";
    }
    void requests() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        // The call has to run before the log is read. A row name absent from the map yields an
        // empty function, and calling that throws std::bad_function_call, so a misspelt name
        // cannot pass unnoticed.
        QCOMPARE(calls().value(QString::fromUtf8(QTest::currentDataTag()))(), result);
        const auto log = fake.service().requests();
        // One call must mean one request, with no retries or extra lookups. A failed comparison
        // returns from the test, so first() below never runs on an empty list.
        QCOMPARE(log.size(), 1);
        const FakeRequest& sent = log.first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.target, target);
        QCOMPARE(sent.body, body);
        // Only the start is compared, which leaves room for a charset after the media type.
        QCOMPARE(sent.header("content-type").startsWith("application/json"), !body.isEmpty());
        // Catches what the line above lets through: a request without a body that carries some
        // other content type, such as text/plain, passes there but fails here.
        QCOMPARE(sent.hasHeader("content-type"), !body.isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed, while the tasks still have an application
// object for their events.
QTEST_GUILESS_MAIN(TstCatalogueRoutines)
#include "tst_catalogue_routines.moc"
