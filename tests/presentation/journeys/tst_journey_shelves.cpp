// "Buku Saya": the member opens the tab and sees his shelves, borrows a book (it joins "Lemari
// Buku"), reads it to page 3 of 10 and closes the reader (it moves to "Lanjutkan Baca"), and
// opens the reader from a cover of his collection. A book he no longer holds still reads by its
// title.

#include "journey_library.h"

#include "fake_catalogue_data.h"
#include "fake_sample_data.h"
#include "presentation/buku_saya/controller/buku_saya_controller.h"
#include "presentation/read/controller/read_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/reader/reader_route.h"
#include "sql/buku_sqlite.h"
#include "wait_task.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

const QString kLibrary = QString::fromLatin1(fake_sample::kLibraryId);

} // namespace

class TstJourneyShelves : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<JourneyApp> app;

    model_all_buku_perpustakaan::Payload item(const QString& bookId) {
        return journey::catalogueItem(*app, bookId);
    }
    int shelfCount(const QString& shelf) {
        QQuickItem* item = app->item(shelf);
        return item ? item->property("count").toInt() : -1;
    }
    // Titles of a shelf's covers, as the screen reader names them.
    QStringList coverTitles(const QString& shelf) {
        QStringList out;
        if (QQuickItem* item = app->item(shelf))
            for (const ShelfCover& cover : item->property("items").value<QList<ShelfCover>>())
                out << cover.judul;
        return out;
    }
    int shelfRequests() {
        return app->service().count("GET", "/buku-perpustakaan/baru-dibaca/" + kLibrary) +
               app->service().count("GET", "/koleksi/" + kLibrary) +
               app->service().count("GET", "/wishlist/" + kLibrary);
    }

private Q_SLOTS:
    void initTestCase() {
        app = journey::signedInToLibrary(home);
        // The book to borrow is ten pages long.
        app->service().state<fake_catalogue::CatalogueState>().bookById("buku-6")->jumlahHalaman =
            10;
        QVERIFY(app->startOnHome());
        QTRY_VERIFY(idPerpustakaanAktif() == kLibrary);
        QTRY_VERIFY(Registry::global().find<MemberSession>().profile().has_value());
    }

    void shelvesAfterBorrowingAndReading() {
        // The tab: a spinner, then the heading and the four shelves.
        app->service().clearLog();
        QVERIFY(app->click(QStringLiteral("railButton-2")));
        QTRY_VERIFY(app->shows(QStringLiteral("Literatur Anggota Contoh")));
        QCOMPARE(shelfRequests(), 3);
        for (const char* title :
             {"Baru-baru Ini Dibaca", "Lanjutkan Baca", "Lemari Buku", "Wishlist"})
            QVERIFY2(app->shows(QString::fromLatin1(title)), title);
        QTRY_COMPARE(shelfCount(QStringLiteral("rakLemariBuku")), 2);
        QCOMPARE(shelfCount(QStringLiteral("rakLanjutkanBaca")), 0);
        QVERIFY(app->shows(QStringLiteral("Belum ada buku")));
        // The hidden copy on his wishlist is on no shelf.
        QCOMPARE(shelfCount(QStringLiteral("rakWishlist")), 1);

        // Borrow "Atlas Bintang" from its page; the reader opens on it.
        auto opening = Navigator::global().toNamed(QStringLiteral("/book"),
                                                   QVariant::fromValue(item("buku-6")));
        Q_UNUSED(opening)
        QTRY_VERIFY(app->shows(QStringLiteral("Atlas Bintang")));
        QTRY_VERIFY(app->shows(QStringLiteral("Pinjam / Sewa Buku")));
        QVERIFY(app->click(QStringLiteral("bookMainButton")));
        QTRY_VERIFY(app->item(QStringLiteral("optionPinjam")));
        QVERIFY(app->click(QStringLiteral("optionPinjam")));
        QTRY_COMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                     int(ButtonState::Enable));
        QVERIFY(app->click(QStringLiteral("optionsKirim")));
        QTRY_COMPARE(app->stack(), (QStringList{"/", "/book", "/read"}));
        // The shelves reloaded quietly behind the reader: the book is in his collection.
        BukuSayaController& shelves = Registry::global().find<BukuSayaController>();
        QTRY_VERIFY(shelves.lemariBuku() && shelves.lemariBuku()->size() == 3);
        QVERIFY(!shelves.isLoading());

        // Read to page 3 of 10: the first tap on the right hides the bars, the next two turn.
        QTRY_VERIFY_WITH_TIMEOUT(
            app->item("pdfPageView") &&
                app->item("pdfPageView")->property("currentPageDrawn").toBool(),
            10000);
        QTRY_VERIFY(app->shows(QStringLiteral("1 / 10")));
        auto& reader = Registry::global().find<ReadController>();
        QVERIFY(app->click(QStringLiteral("tapRight")));
        QTRY_VERIFY(!app->item(QStringLiteral("readStar")));
        QVERIFY(app->click(QStringLiteral("tapRight")));
        QTRY_COMPARE(reader.currentPage(), 2);
        QVERIFY(app->click(QStringLiteral("tapRight")));
        QTRY_COMPARE(reader.currentPage(), 3);
        QVERIFY(app->click(QStringLiteral("tapMiddle")));
        auto barShown = [this] {
            QQuickItem* bar = app->item(QStringLiteral("readAppBar"));
            QQuickItem* close = app->item(QStringLiteral("readClose"));
            return bar && close && bar->isVisible() &&
                   close->mapToItem(bar, QPointF(0, close->height())).y() <= bar->height();
        };
        QTRY_VERIFY(barShown());
        const int before = shelfRequests();
        QVERIFY(app->click(QStringLiteral("readClose")));
        QTRY_COMPARE(app->route(), QStringLiteral("/book"));
        Navigator::global().back();
        QTRY_COMPARE(app->route(), QStringLiteral("/"));

        // Closing the reader reloaded the shelves quietly: the book goes on with page 3.
        QTRY_VERIFY(shelfRequests() >= before + 3);
        QTRY_COMPARE(shelfCount(QStringLiteral("rakLanjutkanBaca")), 1);
        QCOMPARE(coverTitles(QStringLiteral("rakLanjutkanBaca")), QStringList{"Atlas Bintang"});
        QCOMPARE(shelves.lanjutkanBaca()->first().lastPageSeen, 3);
        QCOMPARE(shelfCount(QStringLiteral("rakLemariBuku")), 3);
        QVERIFY(!app->item(QStringLiteral("bukuSayaLoading")));

        // A cover of his collection opens the reader on that book.
        QVERIFY(app->click(QStringLiteral("rakLemariBuku-0")));
        QTRY_COMPARE(app->route(), QStringLiteral("/read"));
        QCOMPARE(ReaderRoute::from(Navigator::global().arguments()),
                 (ReaderRoute{.bookId = shelves.lemariBuku()->first().bukuId.value_or(QString())}));
    }

    // A book read half-way and no longer held: no cover on this computer nor from the service,
    // and its tile names it instead of showing a bare icon.
    void bookNoLongerHeldKeepsItsTitle() {
        const QString title = QStringLiteral("Buku Yang Sudah Dikembalikan");
        ModelBukuSql row;
        row.idBuku = QStringLiteral("buku-kembali");
        row.idUser = QString::fromLatin1(fake_sample::kMemberId);
        row.lastPageSeen = 4;
        row.totalPages = 10;
        row.expired = wire::WireDateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addDays(7));
        row.judul = title;
        waitTask(insertBukuSQLite(row));
        Navigator::global().until([](const QString& route) { return route == QLatin1String("/"); });
        QTRY_COMPARE(app->route(), QStringLiteral("/"));
        BukuSayaController& shelves = Registry::global().find<BukuSayaController>();
        waitTask(shelves.load(true));
        QTRY_VERIFY(coverTitles(QStringLiteral("rakLanjutkanBaca")).contains(title));
        const auto tile = QStringLiteral("rakLanjutkanBaca-%1-placeholder")
                              .arg(coverTitles(QStringLiteral("rakLanjutkanBaca")).indexOf(title));
        QTRY_VERIFY(app->item(tile));
        QVERIFY(app->shows(title));
    }

    void cleanupTestCase() { app.reset(); }
};

QTEST_MAIN(TstJourneyShelves)
#include "tst_journey_shelves.moc"
