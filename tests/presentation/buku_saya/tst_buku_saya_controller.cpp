// The "Buku Saya" shelves against the fake service and a database in a temporary folder: the
// three requests and the local rows, the cover map, the two waits, the tab's quiet reload and
// the failures that empty one shelf only.

#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "quiet_period.h"
#include "service_settled.h"
#include "wait_task.h"

#include "presentation/buku_saya/controller/buku_saya_controller.h"
#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "sql/buku_sqlite.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

const QString kMember = QString::fromLatin1(fake_sample::kMemberId);
const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);

ModelBukuSql row(const QString& id, qint64 last, qint64 total, const QString& cover = {}) {
    ModelBukuSql r;
    r.idBuku = id;
    r.idUser = kMember;
    r.lastPageSeen = last;
    r.totalPages = total;
    r.expired = wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addDays(7));
    r.status = QStringLiteral("Belum Selesai");
    if (!cover.isEmpty())
        r.assetSampulPath = cover;
    r.judul = QStringLiteral("Judul ") + id;
    r.penulis = QStringLiteral("Penulis");
    r.tipe = QStringLiteral("PINJAM");
    return r;
}

model_koleksi::Payload koleksi(const std::optional<QString>& copyId,
                               const std::optional<QString>& bukuId,
                               const std::optional<QString>& sampul) {
    model_koleksi::Payload p;
    model_koleksi::BukuAnggota anggota;
    anggota.id = copyId;
    anggota.assetSampulId = sampul;
    p.bukuAnggota = anggota;
    p.bukuId = bukuId;
    return p;
}

model_all_buku_perpustakaan::Payload dibaca(const QString& bukuId, const QString& sampul) {
    model_all_buku_perpustakaan::Payload p;
    model_all_buku_perpustakaan::Buku buku;
    buku.id = bukuId;
    buku.assetSampulId = sampul;
    p.buku = buku;
    return p;
}

QStringList ids(const QList<ModelBukuSql>& rows) {
    QStringList out;
    for (const ModelBukuSql& r : rows)
        out << r.idBuku;
    return out;
}

QList<ShelfCover> covers(const BukuSayaController& c, const char* shelf) {
    return c.property(shelf).value<QList<ShelfCover>>();
}

QStringList shelfTitles(const QList<ShelfCover>& shelf) {
    QStringList out;
    for (const ShelfCover& cover : shelf)
        out << cover.judul;
    return out;
}

} // namespace

class TstBukuSayaController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SQLHelper> db;

    // The shelves' controller as the shell makes it, with this test's database and waits.
    BukuSayaController& shelves(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        Registry& registry = Registry::global();
        SQLHelper* database = db.get();
        registry.lazyPut<BukuSayaController>([database, wait] {
            auto c = std::make_unique<BukuSayaController>();
            c->setDatabase(database);
            c->setTunggu(wait);
            return c;
        });
        return registry.find<BukuSayaController>();
    }
    int sent(const char* method, const QString& path) {
        return fake.service().count(QByteArray(method), path);
    }
    int shelfRequests() {
        return sent("GET", "/buku-perpustakaan/baru-dibaca/" + kLib) +
               sent("GET", "/koleksi/" + kLib) + sent("GET", "/wishlist/" + kLib);
    }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->path();
        db = std::make_unique<SQLHelper>([path] { return path; });
        waitTask(SharedPreferencesManager::writePref(
            QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)));
        Registry::global().clear();
        Registry::global().put(std::make_unique<LibraryContext>());
        Registry::global().lazyPut<IndexController>(true);
        waitTask(Registry::global().put(std::make_unique<MemberSession>()).reload());
        // The shell makes the home tab's controller, which loads the library the shelves wait for.
        Registry::global().find<IndexController>();
    }
    void cleanup() {
        // Answers already on their way reach their controllers, not the next case.
        QVERIFY(journey::serviceSettled(fake.service()));
        Registry::global().clear();
        db.reset();
    }

    void lanjutkanBacaRule_data() {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("shown");
        QTest::newRow("page 2 of 10") << qint64(2) << qint64(10) << true;
        QTest::newRow("page 9 of 10") << qint64(9) << qint64(10) << true;
        QTest::newRow("first page") << qint64(1) << qint64(10) << false;
        QTest::newRow("last page") << qint64(10) << qint64(10) << false;
        QTest::newRow("past the count") << qint64(11) << qint64(10) << false;
        QTest::newRow("unknown count") << qint64(3) << qint64(0) << false;
    }
    void lanjutkanBacaRule() {
        QFETCH(qint64, last);
        QFETCH(qint64, total);
        QFETCH(bool, shown);
        const QList<ModelBukuSql> picked = BukuSayaController::pilihLanjutkanBaca(
            {row("a", 2, 5), row("x", last, total), row("b", 3, 4)});
        const QStringList expected = shown ? QStringList{"a", "x", "b"} : QStringList{"a", "b"};
        QCOMPARE(ids(picked), expected);
    }

    // The collection's covers by copy id and by book id (later entries win), then the recently
    // read items' for ids still missing: the collection's cover wins.
    void coverMap() {
        const auto peta = BukuSayaController::petaSampul(
            QList<model_koleksi::Payload>{koleksi("ba-1", "buku-1", "s-koleksi-1"),
                                          koleksi("ba-2", std::nullopt, "s-koleksi-2"),
                                          koleksi("ba-3", "buku-3", std::nullopt),
                                          koleksi("ba-1b", "buku-1", "s-koleksi-1b")},
            QList<model_all_buku_perpustakaan::Payload>{dibaca("buku-1", "s-dibaca-1"),
                                                        dibaca("buku-5", "s-dibaca-5")});
        QCOMPARE(peta.value("ba-1"), QStringLiteral("s-koleksi-1"));
        QCOMPARE(peta.value("buku-1"), QStringLiteral("s-koleksi-1b"));
        QCOMPARE(peta.value("ba-2"), QStringLiteral("s-koleksi-2"));
        QVERIFY(!peta.contains("ba-3"));
        QVERIFY(!peta.contains("buku-3"));
        QCOMPARE(peta.value("buku-5"), QStringLiteral("s-dibaca-5"));
        QCOMPARE(peta.size(), 5);
        // Without a collection the recent covers alone.
        QCOMPARE(BukuSayaController::petaSampul(std::nullopt, QList{dibaca("buku-1", "s")}).size(),
                 1);
    }

    // The three requests go out together; the shelves fill, the local rows come last.
    void loadFillsEveryShelf() {
        waitTask(insertBukuSQLite(row("buku-1", 2, 10, dir->filePath("hilang.png")), *db));
        // A cover kept on this computer is shown from its file.
        const QString kept = dir->filePath(QStringLiteral("sampul-4.png"));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("png") == 3);
        file.close();
        waitTask(insertBukuSQLite(row("buku-4", 3, 10, kept), *db));
        waitTask(insertBukuSQLite(row("buku-5", 1, 10), *db));
        waitTask(insertBukuSQLite(row("buku-9", 10, 10), *db));
        fake.service().faults().delayMs = 100;
        BukuSayaController& c = shelves();
        QVERIFY(c.isLoading());
        QTRY_COMPARE(shelfRequests(), 3);
        // All three were asked before the first answered.
        QVERIFY(!c.baruDibaca() && !c.lemariBuku() && !c.wishlist());
        QTRY_VERIFY(!c.isLoading());
        fake.service().faults().delayMs = 0;

        QCOMPARE(c.nama(), std::optional<QString>(QStringLiteral("Anggota Contoh")));
        QVERIFY(c.baruDibaca() && !c.baruDibaca()->isEmpty());
        QVERIFY(c.lemariBuku() && c.lemariBuku()->size() == 2);
        // The hidden copy is on no shelf.
        QCOMPARE(shelfTitles(covers(c, "wishlist")), QStringList{"Laut Bercerita"});
        QCOMPARE(ids(*c.lanjutkanBaca()), (QStringList{"buku-1", "buku-4"}));
        const QList<ShelfCover> lanjutkan = covers(c, "lanjutkanBaca");
        QCOMPARE(lanjutkan.at(1).localPath, QUrl::fromLocalFile(kept).toString());
        // The local row's cover is gone from disk: the network cover of the same book stands in.
        QCOMPARE(lanjutkan.first().coverId, QStringLiteral("sampul-buku-1"));
        QCOMPARE(lanjutkan.first().localPath, QString());
        QCOMPARE(c.sampulById().value("ba-buku-1"), QStringLiteral("sampul-buku-1"));
    }

    // The heading's name: a profile without one, or with an empty one, has none ("Literatur -").
    void headingName_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QVariant>("nama");
        QTest::newRow("named") << QByteArray(R"({"id":"%1","nama":"Sari"})") << QVariant("Sari");
        QTest::newRow("no name") << QByteArray(R"({"id":"%1"})") << QVariant();
        QTest::newRow("null name") << QByteArray(R"({"id":"%1","nama":null})") << QVariant();
        QTest::newRow("empty name") << QByteArray(R"({"id":"%1","nama":""})") << QVariant();
    }
    void headingName() {
        QFETCH(QByteArray, profile);
        QFETCH(QVariant, nama);
        const wire::Json answer =
            wire::Json::parse(QString::fromLatin1(profile).arg(kMember).toStdString());
        fake.service().route(
            "GET", "/auth/profile", [answer](FakeRequest&) { return FakeResponse::result(answer); },
            FakeAccess::Member);
        // The session loaded the sample profile before the route was changed.
        waitTask(Registry::global().find<MemberSession>().reload());
        BukuSayaController& c = shelves();
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.property("nama"), nama);
    }

    // A request that fails empties its own shelf only; nothing is shown to the member.
    void failedRequestEmptiesItsShelf() {
        fake.service().route("GET", "/koleksi/:id",
                             [](FakeRequest&) { return FakeResponse::error(500, "Rusak"); });
        BukuSayaController& c = shelves();
        QTRY_VERIFY(!c.isLoading());
        QVERIFY(!c.lemariBuku());
        QVERIFY(covers(c, "lemariBuku").isEmpty());
        QVERIFY(c.baruDibaca());
        QVERIFY(c.wishlist());
        QVERIFY(c.lanjutkanBaca());
    }

    // The load waits for the profile and then for the library; a library that comes late is
    // used, one that never comes leaves nothing asked and the never-loaded shelves empty.
    void waitsForTheLibrary() {
        Registry::global().find<IndexController>();
        LibraryContext& index = Registry::global().find<LibraryContext>();
        QTRY_VERIFY(index.perpustakaan().has_value());
        const auto library = index.perpustakaan();

        index.setPerpustakaan(std::nullopt);
        fake.service().clearLog();
        BukuSayaController& c = shelves(std::chrono::milliseconds(400));
        quietPeriod(100); // no library: it waits and asks nothing
        QVERIFY(c.isLoading());
        QCOMPARE(shelfRequests(), 0);
        QTimer::singleShot(100, &index, [&index, library] { index.setPerpustakaan(library); });
        QTRY_COMPARE(shelfRequests(), 3);
        QTRY_VERIFY(!c.isLoading());
        QVERIFY(c.lemariBuku() && !c.lemariBuku()->isEmpty());

        // Gone for good: nothing is asked, the shelves keep their books.
        index.setPerpustakaan(std::nullopt);
        const int before = shelfRequests();
        waitTask(c.load());
        QCOMPARE(shelfRequests(), before);
        QVERIFY(!c.isLoading());
        QVERIFY(c.lemariBuku() && !c.lemariBuku()->isEmpty());
    }

    void neverLoadedShelvesShowEmpty() {
        Registry::global().find<IndexController>();
        LibraryContext& index = Registry::global().find<LibraryContext>();
        QTRY_VERIFY(index.perpustakaan().has_value());
        index.setPerpustakaan(std::nullopt);
        BukuSayaController& c = shelves(std::chrono::milliseconds(100));
        QTRY_VERIFY(!c.isLoading());
        for (const char* shelf : {"baruDibaca", "lanjutkanBaca", "lemariBuku", "wishlist"}) {
            QVERIFY2(covers(c, shelf).isEmpty(), shelf);
        }
        QCOMPARE(shelfRequests(), 0);
    }

    // Selecting the tab reloads quietly; not while the first load still shows its spinner.
    void tabReloadsQuietly() {
        Registry::global().find<IndexController>();
        LibraryContext& index = Registry::global().find<LibraryContext>();
        QTRY_VERIFY(index.perpustakaan().has_value());
        fake.service().clearLog();
        fake.service().faults().delayMs = 200;
        BukuSayaController& c = shelves();
        QTRY_COMPARE(shelfRequests(), 3);
        c.tabSelected();
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(shelfRequests(), 3);

        QSignalSpy loading(&c, &BukuSayaController::isLoadingChanged);
        c.tabSelected();
        QTRY_COMPARE(shelfRequests(), 6);
        quietPeriod(300); // the quiet reload shows no spinner
        QCOMPARE(loading.size(), 0);
        QVERIFY(!c.isLoading());
        fake.service().faults().delayMs = 0;
    }

    // A failure of the local read clears the spinner and reaches the caller who waits; a load
    // nobody waits for (the tab's) ends as a log line.
    void localReadFailure() {
        BukuSayaController& c = shelves();
        QTRY_VERIFY(!c.isLoading());
        // A folder where the database file should be: the database cannot be opened.
        db.reset();
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("buka-gagal/velmora.db")));
        const QString path = dir->filePath(QStringLiteral("buka-gagal"));
        db = std::make_unique<SQLHelper>([path] { return path; });
        c.setDatabase(db.get());
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.load()));
        QVERIFY(!c.isLoading());
    }
};

QTEST_MAIN(TstBukuSayaController)
#include "tst_buku_saya_controller.moc"
