/*
 * Checks the text of the service addresses built by the APIPath functions, first from C++ and then
 * from QML. builders_data calls each builder and stores its result beside the expected text, and
 * builders compares the two. Asset and sample addresses are absolute and start with the client's
 * base URL; the other rows expect paths that start with a slash. The base URL is shared state of
 * apiClient(), so initTestCase has to set it before a row is built or the QML object is created.
 */
#include "api/api_client.h"
#include "api/api_path.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QTest>

class TstApiPath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The base ends in a slash and the expected addresses have a single one after "v1", so the
    // join must not give "v1//asset".
    void initTestCase() { apiClient().setBaseUrl(QStringLiteral("https://api.contoh.test/v1/")); }

    void builders_data() {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("https://api.contoh.test/v1");
        QTest::newRow("public asset") << APIPath::publicAsset("a1") << base + "/asset/public/a1";
        // Hyphen, underscore, dot and tilde are unreserved in a URL and stay as they are.
        QTest::newRow("asset") << APIPath::asset("a-1_b.c~") << base + "/asset/a-1_b.c~";
        QTest::newRow("sample") << APIPath::bookSample("b9") << base + "/buku/b9/sample";
        // A code fills exactly one path segment. Left as it is, its slash would start another
        // segment, "?" a query and "#" a fragment.
        QTest::newRow("library code") << APIPath::perpustakaanGetOne("VLM 01/?x=1#")
                                      << "/perpustakaan/VLM%2001%2F%3Fx%3D1%23";
        // Escapes are made from UTF-8 bytes: ü is the two bytes C3 BC, so one letter gives two
        // escapes.
        QTest::newRow("code with unicode")
            << APIPath::perpustakaanGetOne(QString::fromUtf8("ü")) << "/perpustakaan/%C3%BC";
        // A segment that is just "." or ".." is resolved away when a URL is normalised, so its
        // dots are escaped. Dots inside a longer code keep their form.
        QTest::newRow("dot") << APIPath::perpustakaanGetOne(".") << "/perpustakaan/%2E";
        QTest::newRow("dot dot") << APIPath::redeemVoucher("..") << "/voucher/redeem/%2E%2E";
        QTest::newRow("dots in a code") << APIPath::redeemVoucher("a..b") << "/voucher/redeem/a..b";
        QTest::newRow("voucher +") << APIPath::redeemVoucher("A+B") << "/voucher/redeem/A%2BB";
        QTest::newRow("empty id") << APIPath::koleksi("") << "/koleksi/";
        QTest::newRow("wishlist") << APIPath::wishlist() << "/wishlist";
        QTest::newRow("wishlist id") << APIPath::wishlist(QStringLiteral("p1")) << "/wishlist/p1";
        // An empty id still gives the trailing slash, so it cannot turn into the address of the
        // whole list that wishlist() without an argument gives.
        QTest::newRow("wishlist empty") << APIPath::wishlist(QString()) << "/wishlist/";
        QTest::newRow("faculties")
            << APIPath::fakultasPerpustakaan("p1") << "/fakultas/perpustakaan/p1";
        QTest::newRow("check") << APIPath::koleksiCheck("b1") << "/koleksi/check/b1";
        QTest::newRow("catalogue") << APIPath::allBukuPerpus("p1") << "/buku-perpustakaan/by-id/p1";
        QTest::newRow("item") << APIPath::oneBukuPerpus("i1") << "/buku-perpustakaan/i1";
        QTest::newRow("recent") << APIPath::baruDibaca("p1") << "/buku-perpustakaan/baru-dibaca/p1";
        QTest::newRow("newest") << APIPath::terbaru("p1") << "/buku-perpustakaan/terbaru/p1";
        QTest::newRow("popular") << APIPath::terpopuler("p1") << "/buku-perpustakaan/terpopuler/p1";
        QTest::newRow("categories")
            << APIPath::katalogBukuPerpustakaan("p1") << "/katalog-buku-perpustakaan/p1";
        QTest::newRow("book") << APIPath::oneBuku(APIPath::id(42)) << "/buku/42";
        QTest::newRow("member copy") << APIPath::oneBukuAnggota("c1") << "/buku-anggota/c1";
        // Here the id is a query value, not a path segment, and an empty one keeps its key.
        QTest::newRow("schemes") << APIPath::skemaSewa("b1") << "/skema-sewa?bukuId=b1";
        QTest::newRow("schemes empty") << APIPath::skemaSewa("") << "/skema-sewa?bukuId=";
        QTest::newRow("points") << APIPath::statusPoinMembaca("b1")
                                << "/poin-membaca/cek-status/b1";
        QTest::newRow("review") << APIPath::resensiPoinMembaca("b1") << "/poin-membaca/resensi/b1";
        QTest::newRow("access") << APIPath::checkAccess("") << "/hak-akses/check-access-right/";
        QTest::newRow("topup") << APIPath::topupStatus("t1") << "/topup/t1";
    }
    void builders() {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    void assetAddressesInQml() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(import QtQml
import Velmora
QtObject {
    property string cover: ApiPath.publicAsset("s 1")
    property string none: ApiPath.publicAsset("")
    property string book: ApiPath.asset("b1")
})",
                          QUrl());
        // create() gives null when the import or a binding does not compile, and errorString()
        // then tells why. The object has no parent, so the pointer owns it and frees it before the
        // engine declared above.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("cover").toString(),
                 QString("https://api.contoh.test/v1/asset/public/s%201"));
        // An empty id gives an empty text instead of an address that ends in a slash.
        QCOMPARE(object->property("none").toString(), QString());
        QCOMPARE(object->property("book").toString(),
                 QString("https://api.contoh.test/v1/asset/b1"));
    }
};

QTEST_GUILESS_MAIN(TstApiPath)
#include "tst_api_path.moc"
