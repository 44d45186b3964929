// Browsing after sign-in: the member lands on the home tab with every row of books filled (the
// ten list requests sent), then searches a title on the search tab and pages the results to
// their end. Resizing the window across the shell's two layouts keeps the home tab as it was.

#include "journey_account.h"
#include "journey_app.h"
#include "quiet_period.h"

#include "fake_sample_data.h"
#include "presentation/search/controller/search_page_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "utils/detached_task.h"

#include <QSet>
#include <QTest>

using namespace velmora;

namespace {

const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);

QSet<QString> tenRequests() {
    return {"GET /hak-akses/all-access",
            "GET /perpustakaan/" + QString::fromLatin1(fake_sample::kLibraryCode),
            "GET /buku-perpustakaan/by-id/" + kLib + "?isPin=true",
            "GET /buku-perpustakaan/by-id/" + kLib + "?buku%5Bpromo%5D%5Bnoteql%5D=null",
            "GET /buku-perpustakaan/by-id/" + kLib,
            "GET /katalog-buku-perpustakaan/" + kLib,
            "GET /buku-perpustakaan/baru-dibaca/" + kLib,
            "GET /buku-perpustakaan/terpopuler/" + kLib,
            "GET /buku-perpustakaan/terpopuler/" + kLib + "?days=7",
            "GET /buku-perpustakaan/terbaru/" + kLib};
}

// The requests of the ten that the service has received.
QSet<QString> tenReceived(FakeService& service) {
    const QSet<QString> ten = tenRequests();
    QSet<QString> got;
    for (const FakeRequest& r : service.requests()) {
        const QString line = QString::fromLatin1(r.method) + u' ' + QString::fromLatin1(r.target);
        if (ten.contains(line))
            got.insert(line);
    }
    return got;
}

} // namespace

class TstJourneyBrowse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signInHomeAndSearch() {
        JourneyApp app;
        QVERIFY(app.start(QSize(1280, 720)));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});

        QVERIFY(app.enterLibraryCode());
        // Every answer from here on takes 200 ms.
        app.service().faults().delayMs = 200;
        QVERIFY(app.submitSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(app.stack(), QStringList{QStringLiteral("/")}, 8000);

        // All ten list requests go out (how close together is measured by the browse benchmark;
        // the index controller test checks they are not sent one after the other).
        QTRY_COMPARE_WITH_TIMEOUT(tenReceived(app.service()), tenRequests(), 8000);

        // The home tab with its greeting and all five rows filled.
        QTRY_VERIFY_WITH_TIMEOUT(app.shows(QStringLiteral("Hai ") + fake_sample::kMemberName),
                                 5000);
        for (const char* row :
             {"rowBaruDibaca", "rowTerpopuler", "rowPin", "rowTerbaru", "rowMingguan"})
            QTRY_VERIFY2(app.item(QString::fromLatin1(row)) &&
                             app.item(QString::fromLatin1(row))->property("count").toInt() > 0,
                         row);
        for (const char* title : {"Baru-baru Ini Dibaca", "Sepuluh Buku Teratas",
                                  "Rekomendasi Buku untukmu", "Buku Terbaru", "Populer Minggu Ini"})
            QVERIFY2(app.shows(QString::fromUtf8(title)), title);
        QVERIFY(app.item(QStringLiteral("bannerCarousel")));
        app.service().faults().delayMs = 0;

        // A banner opens the large viewer over the home tab, and its close button ends it.
        QVERIFY(app.click(QStringLiteral("bannerCarousel")));
        QTRY_VERIFY(app.find(QStringLiteral("closeLargeBanner")));
        QVERIFY(app.click(QStringLiteral("closeLargeBanner")));
        QTRY_VERIFY(!app.find(QStringLiteral("closeLargeBanner")));

        // Auto-play turns fast here, so that it ticks while another tab is shown.
        QObject* autoPlay =
            app.item(QStringLiteral("bannerCarousel"))->findChild<QObject*>("bannerAutoPlay");
        QVERIFY(autoPlay);
        QVERIFY(autoPlay->property("running").toBool());
        autoPlay->setProperty("interval", 50);

        // The search tab: the explore view first, results as soon as something is typed.
        QVERIFY(app.click(QStringLiteral("railButton-1")));
        QTRY_VERIFY(!autoPlay->property("running").toBool());
        QTRY_VERIFY(app.item(QStringLiteral("searchBox")));
        // The chosen tab is there to be typed into.
        QTRY_COMPARE(app.focusedName(), QStringLiteral("searchBox"));
        QTRY_VERIFY(app.shows(QStringLiteral("Jelajahi Semua")));
        app.service().clearLog();
        QVERIFY(app.type(QStringLiteral("searchBox"), QStringLiteral("a")));
        QTRY_VERIFY(app.item(QStringLiteral("hasil-0")));
        auto& search = Registry::global().find<SearchPageController>();
        QCOMPARE(search.query(), QStringLiteral("a"));
        QQuickItem* results = app.item(QStringLiteral("searchResults"));
        QVERIFY(results);
        QCOMPARE(results->property("count").toInt(), 5);

        // Scrolling to the end brings page 2; the end again asks for page 3, which is empty.
        auto searched = [&app] {
            QList<FakeRequest> out;
            for (const FakeRequest& r :
                 app.service().requests("GET", "/buku-perpustakaan/by-id/" + kLib))
                if (r.queryValue("q") == QLatin1String("a"))
                    out.append(r);
            return out;
        };
        for (int i = 0; i < 40 && searched().size() < 3; ++i) {
            app.wheel(results, 5);
            if (QTest::qWaitFor([&] { return searched().size() >= 3; }, 60))
                break;
        }
        QTRY_COMPARE(results->property("count").toInt(), 7);
        // A turn still under way may reach the end once more and ask the empty page again; once
        // the list rests, nothing more is asked. Its glide runs on frames, which a busy machine
        // under the sanitizer hands out slowly: wait for the rest, not for a time.
        QTRY_VERIFY_WITH_TIMEOUT(!results->property("moving").toBool(), 30000);
        QTRY_VERIFY(!search.pager()->isLoadingMore());
        const auto pages = searched();
        QVERIFY(pages.size() >= 3);
        QCOMPARE(pages.at(0).queryValue("q"), QStringLiteral("a"));
        QVERIFY(!pages.at(0).hasQuery("page"));
        QCOMPARE(pages.at(1).queryValue("page"), QStringLiteral("2"));
        for (qsizetype i = 2; i < pages.size(); ++i)
            QCOMPARE(pages.at(i).queryValue("page"), QStringLiteral("3"));
        QCOMPARE(results->property("count").toInt(), 7);
        quietPeriod(300); // the resting list asks nothing more
        QCOMPARE(searched().size(), pages.size());
        QCOMPARE(app.route(), QStringLiteral("/"));

        // Back on the home tab the banners turn again.
        QVERIFY(app.click(QStringLiteral("railButton-0")));
        QTRY_VERIFY(autoPlay->property("running").toBool());

        // Back to the kept results, the focus in the box again.
        QVERIFY(app.click(QStringLiteral("railButton-1")));
        QTRY_VERIFY(app.item(QStringLiteral("hasil-0")));
        QTRY_COMPARE(app.focusedName(), QStringLiteral("searchBox"));

        // A result's book page and back, then a window narrowed to a phone's width (the shell
        // builds its tabs again): the box shows the query the kept results belong to.
        const auto boxText = [&app] {
            QQuickItem* box = app.item(QStringLiteral("searchBox"));
            return box ? box->property("text").toString() : QStringLiteral("(none)");
        };
        QVERIFY(app.click(QStringLiteral("hasil-0")));
        QTRY_COMPARE(app.route(), QStringLiteral("/book"));
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/"));
        QTRY_COMPARE(boxText(), QStringLiteral("a"));
        app.window().resize(420, 1600);
        QTRY_VERIFY(app.item(QStringLiteral("compactShell")));
        QTRY_VERIFY(app.item(QStringLiteral("searchResults")));
        QCOMPARE(boxText(), QStringLiteral("a"));
        QCOMPARE(search.query(), QStringLiteral("a"));
    }

    // From the rail to the bottom bar and back: the home tab keeps how far it was scrolled and
    // the banner it showed (the shell built its tabs again and lost both).
    void resizeKeepsTheHomeTab() {
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        app.window().resize(1280, 700);
        QTRY_VERIFY(app.item(QStringLiteral("rowMingguan")) &&
                    app.item(QStringLiteral("rowMingguan"))->property("count").toInt() > 0);
        QQuickItem* carousel = nullptr;
        QTRY_VERIFY((carousel = app.item(QStringLiteral("bannerCarousel"))) &&
                    carousel->property("count").toInt() > 1);
        // The banners hold still; the member moves them on by one.
        carousel->findChild<QObject*>("bannerAutoPlay")->setProperty("interval", 3600000);
        carousel->forceActiveFocus(Qt::TabFocusReason);
        app.pressKey(Qt::Key_Right);
        QTRY_COMPARE(carousel->property("currentIndex").toInt(), 1);
        QQuickItem* list = app.item(QStringLiteral("homeList"));
        QVERIFY(list);
        app.wheel(list, 2);
        QTRY_VERIFY(list->property("contentY").toReal() > 0);
        // A glide rests on frames, which come slowly on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), 30000);
        const qreal scrolled = list->property("contentY").toReal();

        for (const QSize size : {QSize(420, 700), QSize(1280, 700)}) {
            app.window().resize(size);
            QTRY_VERIFY(app.item(size.width() < 600 ? QStringLiteral("compactShell")
                                                    : QStringLiteral("wideShell")));
            QVERIFY(app.waitForFrame());
            list = app.item(QStringLiteral("homeList"));
            carousel = app.item(QStringLiteral("bannerCarousel"));
            QVERIFY(list && carousel);
            QCOMPARE(list->property("contentY").toReal(), scrolled);
            QCOMPARE(carousel->property("currentIndex").toInt(), 1);
        }
    }

    // Every size a window class sets follows a resize, both ways: the home banners' height and
    // slide width, then on the promotions the banners and the grid's columns, and the category
    // sheet's columns of all books.
    void sizesFollowTheWindow() {
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        struct Step {
            int width;
            qreal bannerHeight;
            qreal slideShare;
            int bookColumns;
            int categoryColumns;
        };
        const QList<Step> steps{{1280, 250, 0.6, 4, 8},
                                {800, 200, 0.7, 3, 6},
                                {420, 150, 0.8, 2, 4},
                                {800, 200, 0.7, 3, 6},
                                {1280, 250, 0.6, 4, 8}};
        const auto resize = [&app](int width) {
            app.window().resize(width, 900);
            return QTest::qWaitFor([&] { return app.window().width() == width; }) &&
                   app.waitForFrame();
        };
        QQuickItem* carousel = nullptr;
        QTRY_VERIFY((carousel = app.item(QStringLiteral("bannerCarousel"))) &&
                    carousel->property("count").toInt() > 0);
        for (const Step& step : steps) {
            QVERIFY(resize(step.width));
            QTRY_VERIFY(carousel = app.item(QStringLiteral("bannerCarousel")));
            QCOMPARE(carousel->height(), step.bannerHeight);
            QTRY_VERIFY(carousel->property("currentItem").value<QQuickItem*>());
            const auto* slide = carousel->property("currentItem").value<QQuickItem*>();
            QCOMPARE(slide->width(), carousel->width() * step.slideShare);
            QCOMPARE(slide->height(), step.bannerHeight);
        }

        QVERIFY(app.click(QStringLiteral("lihatSemua")));
        QTRY_COMPARE(app.route(), QStringLiteral("/highlight"));
        QTRY_VERIFY(app.item(QStringLiteral("promoGrid")) &&
                    app.item(QStringLiteral("promoGrid"))->isVisible());
        for (const Step& step : steps) {
            QVERIFY(resize(step.width));
            QCOMPARE(app.item(QStringLiteral("banner-0"))->height(), step.bannerHeight);
            QCOMPARE(app.item(QStringLiteral("promoGrid"))->property("columns").toInt(),
                     step.bookColumns);
        }

        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/"));
        startDetached(Navigator::global().toNamed(QStringLiteral("/books")), "Opening all books");
        QTRY_COMPARE(app.route(), QStringLiteral("/books"));
        QTRY_VERIFY(app.item(QStringLiteral("filterAction")));
        QVERIFY(app.click(QStringLiteral("filterAction")));
        QObject* sheet = nullptr;
        QTRY_VERIFY(sheet = app.find(QStringLiteral("booksCategorySheet")));
        for (const Step& step : steps) {
            QVERIFY(resize(step.width));
            QCOMPARE(app.item(QStringLiteral("booksGrid"))->property("columns").toInt(),
                     step.bookColumns);
            QCOMPARE(sheet->property("columns").toInt(), step.categoryColumns);
        }
    }
};

QTEST_MAIN(TstJourneyBrowse)
#include "tst_journey_browse.moc"
