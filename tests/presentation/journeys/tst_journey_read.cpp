// Reading a held book: "/read" opened as the book screen opens it, pages turned by the tap
// zones and the keyboard, a page starred, a word searched, the reader closed; then the local
// row, the star and the reading-time reports the service received.

#include "journey_account.h"
#include "journey_app.h"
#include "journey_routes.h"

#include "fake_sample_data.h"
#include "presentation/read/controller/read_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/member_session.h"
#include "sql/buku_sqlite.h"
#include "utils/detached_task.h"

#include "../../fake_service/routes/fake_member_books.h"
#include "wait_task.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

class ManualClock : public ReaderClock {
public:
    qint64 ms = 0;
    qint64 monotonicMs() const override { return ms; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

class TstJourneyRead : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private Q_SLOTS:
    void initTestCase() {
        // The local database and the stored copies of this run only: a row left by an earlier
        // run would resume the book at its last page.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    }

    void readTurnStarSearchClose() {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installShellBasics(app.service());
        const QString member = QString::fromLatin1(fake_sample::kMemberId);
        journey::storeSignIn(app, {{QStringLiteral("kodePerpustakaan"), QStringLiteral("AB12")}},
                             member);
        QVERIFY(app.startOnHome());

        // The member's profile names the rows the reader keeps.
        QTRY_VERIFY(Registry::global().find<MemberSession>().profile().has_value());
        auto* clock = new ManualClock;
        Registry::global().put<ReaderClock>(std::unique_ptr<ReaderClock>(clock));

        // What the book screen does for a book the member holds.
        startDetached(
            Navigator::global().toNamed(QStringLiteral("/read"),
                                        QVariant::fromValue(ReaderRoute{.bookId = "buku-1"})),
            "Open the reader");
        QTRY_COMPARE(app.route(), QStringLiteral("/read"));
        QTRY_VERIFY_WITH_TIMEOUT(app.item("pdfPageView") &&
                                     app.item("pdfPageView")->property("currentPageDrawn").toBool(),
                                 10000);
        QTRY_VERIFY(app.shows(QStringLiteral("1 / 4")));
        QVERIFY(app.shows(QStringLiteral("Laut Bercerita")));
        auto& reader = Registry::global().find<ReadController>();
        // "Tutup" leads the bar, before the title and the commands.
        QQuickItem* close = app.item(QStringLiteral("readClose"));
        QCOMPARE(close->property("tooltip").toString(), QStringLiteral("Tutup"));
        QVERIFY(close->mapToScene(QPointF()).x() < 24);
        QVERIFY(close->mapToScene(QPointF()).x() <
                app.item(QStringLiteral("readSearch"))->mapToScene(QPointF()).x());
        // The app bar slides back in; its buttons take clicks once they are inside it.
        auto barShown = [&app] {
            QQuickItem* bar = app.item(QStringLiteral("readAppBar"));
            QQuickItem* close = app.item(QStringLiteral("readClose"));
            return bar && close && bar->isVisible() &&
                   close->mapToItem(bar, QPointF(0, close->height())).y() <= bar->height();
        };

        // Six seconds on page 1, then the right zone: first it hides the bars, then it turns.
        clock->ms = 6000;
        QTRY_VERIFY(reader.readingTime().elapsedMs() >= 6000); // the ticker saw them
        QVERIFY(app.click(QStringLiteral("tapRight")));
        QTRY_VERIFY(!app.item(QStringLiteral("readStar")));
        QVERIFY(app.click(QStringLiteral("tapRight")));
        QTRY_COMPARE(reader.currentPage(), 2);

        // The bars come back with the middle zone; page 2 gets a star.
        QVERIFY(app.click(QStringLiteral("tapMiddle")));
        QTRY_VERIFY(barShown());
        QVERIFY(app.click(QStringLiteral("readStar")));
        QTRY_COMPARE(app.item(QStringLiteral("readStar"))->property("tooltip").toString(),
                     QStringLiteral("Hapus tanda halaman ini"));

        // A word of the book: on every page, the first hit brings page 1, the next one page 2.
        QVERIFY(app.click(QStringLiteral("readSearch")));
        QTRY_VERIFY(app.item(QStringLiteral("searchToolbar")));
        // Enter on the empty field finds nothing, and says so; typing takes the notice away.
        QVERIFY(app.pressEnter(QStringLiteral("searchToolbar")));
        QTRY_VERIFY(app.shows(QStringLiteral("Kata tidak ditemukan")));
        QVERIFY(app.type(QStringLiteral("searchToolbar"), QStringLiteral("bercerita")));
        QTRY_VERIFY(!app.shows(QStringLiteral("Kata tidak ditemukan")));
        QVERIFY(app.pressEnter(QStringLiteral("searchToolbar")));
        QTRY_VERIFY(app.shows(QStringLiteral("1 / 4")));
        QTRY_COMPARE(reader.currentPage(), 1);
        QVERIFY(app.click(QStringLiteral("searchNext")));
        QTRY_COMPARE(reader.currentPage(), 2);
        QVERIFY(app.shows(QStringLiteral("2 / 4")));
        QVERIFY(app.click(QStringLiteral("searchBack")));
        QTRY_VERIFY(app.item(QStringLiteral("readStar")));

        // The keyboard: End reaches the last page; the reader closes before the 2 s save.
        QTest::keyClick(&app.window(), Qt::Key_End);
        QTRY_COMPARE(reader.currentPage(), 4);
        QTRY_VERIFY(barShown());
        QVERIFY(app.click(QStringLiteral("readClose")));
        QTRY_COMPARE(app.route(), QStringLiteral("/"));

        const std::optional<ModelBukuSql> row =
            waitTask(getOneBukuSQLite(QStringLiteral("buku-1"), member));
        QVERIFY(row);
        QCOMPARE(row->lastPageSeen, 4);
        QCOMPARE(row->totalPages, 4);
        QCOMPARE(row->status, QStringLiteral("Selesai Dibaca"));
        QVERIFY(row->assetBukuPath->endsWith(QStringLiteral("buku-1.vlb")));
        const auto stars = waitTask(getStaredPagesSQLite(QStringLiteral("buku-1"), member));
        QCOMPARE(stars.size(), 1);
        QCOMPARE(stars.first().halaman, 2);

        // Only page 1 was read long enough to be reported.
        const auto& reports =
            app.service().state<fake_member_books::MemberBooksState>().readingReports;
        QTRY_COMPARE(int(reports.size()), 1);
        QCOMPARE(QString::fromStdString(reports[0]["bukuId"].get<std::string>()),
                 QStringLiteral("buku-1"));
        QCOMPARE(reports[0]["halaman"].get<int>(), 1);
        QCOMPARE(reports[0]["durasi"].get<int>(), 6);
    }
};

QTEST_MAIN(TstJourneyRead)
#include "tst_journey_read.moc"
