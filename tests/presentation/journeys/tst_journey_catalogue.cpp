// Catalogue lists after sign-in: from the search tab's explore view the member opens a category,
// narrows it to books published from 2022 on and scrolls it to its end; from the home tab's
// banners he opens the promotions and scrolls their books to the end.

#include "journey_app.h"
#include "quiet_period.h"
#include "service_settled.h"

#include "fake_sample_data.h"
#include "routes/fake_catalogue_data.h"

#include "presentation/books/controller/books_controller.h"
#include "presentation/category/controller/category_controller.h"
#include "presentation/index/controller/index_controller.h"
#include "presentation/recommendation/controller/recommendation_controller.h"
#include "presentation/search/controller/search_page_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "utils/detached_task.h"

#include <QTest>

using namespace velmora;

namespace {

const QString kPagePath =
    QStringLiteral("/buku-perpustakaan/by-id/") + QString::fromLatin1(fake_sample::kLibraryId);

// The catalogue page requests whose query has this key and value.
QList<FakeRequest> pagesWith(FakeService& service, const QString& key, const QString& value) {
    QList<FakeRequest> out;
    for (const FakeRequest& r : service.requests("GET", kPagePath))
        if (r.queryValue(key) == value)
            out.append(r);
    return out;
}

// Scrolls the list by wheel until `done` holds or the turns run out.
template <class Done> void scrollToEnd(JourneyApp& app, QQuickItem* list, Done done) {
    for (int i = 0; i < 60 && !done(); ++i) {
        app.wheel(list, 5);
        if (QTest::qWaitFor(done, 60))
            break;
    }
}

bool signIn(JourneyApp& app) {
    if (!app.start(QSize(1280, 720)))
        return false;
    if (!QTest::qWaitFor(
            [&] { return app.stack() == QStringList{QStringLiteral("/auth-library")}; }))
        return false;
    if (!app.enterLibraryCode() || !app.submitSignIn())
        return false;
    return QTest::qWaitFor([&] { return app.stack() == QStringList{QStringLiteral("/")}; }, 8000);
}

// Where "Sains" sits among the sheet's tiles: the thirty added, "Fiksi" and "Sejarah" ahead of it
// ("Arsip Lama" is deleted and left out).
constexpr int kSainsIndex = 32;

} // namespace

class TstJourneyCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void categoryFilteredByYearToTheEnd() {
        JourneyApp app;
        // Nine more science books from 2024: with the sample's, eleven from 2022 on.
        auto& catalogue = app.service().state<fake_catalogue::CatalogueState>();
        for (int i = 0; i < 9; ++i) {
            fake_catalogue::Book book = *catalogue.bookById(QStringLiteral("buku-6"));
            book.id = QStringLiteral("sains-%1").arg(i);
            book.itemId = QStringLiteral("bp-sains-%1").arg(i);
            book.judul = QStringLiteral("Fisika Bintang %1").arg(i);
            book.tahunTerbit = 2024;
            catalogue.books.append(book);
        }
        QVERIFY(signIn(app));

        // The search tab's explore view lists the categories; the second is "Sains".
        QVERIFY(app.click(QStringLiteral("railButton-1")));
        QTRY_VERIFY(app.item(QStringLiteral("kategori-1")));
        // The search tab asks for its own first page once its typing delay is over, and the
        // home's lists may still be on their way: let them all land before the log is cleared,
        // or their requests are counted beside the category's.
        QTRY_VERIFY(Registry::global().isCreated<SearchPageController>() &&
                    Registry::global().find<SearchPageController>().pager()->list().loaded());
        QVERIFY(journey::serviceSettled(app.service()));
        app.service().clearLog();
        QVERIFY(app.click(QStringLiteral("kategori-1")));
        QTRY_COMPARE(app.route(), QStringLiteral("/category"));
        QTRY_VERIFY(app.item(QStringLiteral("buku-4")));
        QVERIFY(app.shows(QStringLiteral("Sains")));
        QVERIFY(app.shows(QStringLiteral("Bumi dan Bintang")));
        // One request, naming the category only (compared as text, so a failure shows them all).
        QStringList entry;
        for (const FakeRequest& r : app.service().requests("GET", kPagePath))
            entry << QString::fromLatin1(r.rawQuery);
        QCOMPARE(entry.join(u' '), QStringLiteral("katalogBukuPerpustakaanId=kat-sains"));

        // From 2022 on: the filter sheet, the first year, "Terapkan".
        QVERIFY(app.click(QStringLiteral("filterChip")));
        QTRY_VERIFY(app.item(QStringLiteral("tahunDari")));
        QVERIFY(app.type(QStringLiteral("tahunDari"), QStringLiteral("2022")));
        QVERIFY(app.click(QStringLiteral("terapkan")));
        QTRY_COMPARE(pagesWith(app.service(), "tahunMin", "2022").size(), 1);
        QTRY_VERIFY(app.shows(QStringLiteral("Fisika Bintang 0")));
        QVERIFY(!app.shows(QStringLiteral("Bumi dan Bintang")));

        // Scrolled to its end: pages 2 and 3, then the empty page 4 once the list rests.
        QQuickItem* list = app.item(QStringLiteral("categoryList"));
        QVERIFY(list);
        auto& controller = Registry::global().find<CategoryController>();
        scrollToEnd(app, list, [&] { return !pagesWith(app.service(), "page", "4").isEmpty(); });
        QTRY_COMPARE(controller.pager()->list().count(), 11);
        // A glide rests on frames, which come slowly on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), 30000);
        QTRY_VERIFY(!controller.pager()->isLoadingMore());
        const QList<FakeRequest> pages = pagesWith(app.service(), "tahunMin", "2022");
        QVERIFY(pages.size() >= 4);
        QVERIFY(!pages.at(0).hasQuery("page"));
        QCOMPARE(pages.at(1).queryValue("page"), QStringLiteral("2"));
        QCOMPARE(pages.at(2).queryValue("page"), QStringLiteral("3"));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).queryValue("katalogBukuPerpustakaanId"),
                     QStringLiteral("kat-sains"));
            if (i >= 3)
                QCOMPARE(pages.at(i).queryValue("page"), QStringLiteral("4"));
        }
        QCOMPARE(controller.pager()->page(), 4);

        // The last book opens its page; back returns to the category as it was.
        QVERIFY(app.click(QStringLiteral("buku-10")));
        QTRY_COMPARE(app.route(), QStringLiteral("/book"));
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/category"));
        QCOMPARE(controller.pager()->list().count(), 11);
    }

    void promotionsToTheEnd() {
        JourneyApp app;
        // Twelve books on promotion: three pages of five.
        auto& catalogue = app.service().state<fake_catalogue::CatalogueState>();
        for (int i = 0; i < 10; ++i) {
            fake_catalogue::Book book = *catalogue.bookById(QStringLiteral("buku-2"));
            book.id = QStringLiteral("promo-%1").arg(i);
            book.itemId = QStringLiteral("bp-promo-%1").arg(i);
            book.judul = QStringLiteral("Promo %1").arg(i);
            book.hargaSewa = 150;
            catalogue.books.append(book);
        }
        QVERIFY(signIn(app));
        QTRY_VERIFY(app.item(QStringLiteral("lihatSemua")));
        QVERIFY(app.click(QStringLiteral("lihatSemua")));
        QTRY_COMPARE(app.route(), QStringLiteral("/highlight"));
        QVERIFY(app.shows(QStringLiteral("Sorotan")));
        QVERIFY(app.shows(QStringLiteral("Buku yang sedang promo")));
        IndexController& index = Registry::global().find<IndexController>();
        for (int i = 0; i < index.bannerIds().size(); ++i)
            QVERIFY(app.item(QStringLiteral("banner-%1").arg(i)));
        QTRY_VERIFY(app.item(QStringLiteral("bookCard-4")));
        QVERIFY(!app.item(QStringLiteral("promoEmpty")));

        QQuickItem* list = app.item(QStringLiteral("highlightList"));
        QVERIFY(list);
        scrollToEnd(app, list, [&] { return index.bukuPromo()->count() == 12; });
        QTRY_COMPARE(index.bukuPromo()->count(), 12);
        // A glide rests on frames, which come slowly on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("moving").toBool(), 30000);
        // The covers of the new cards load beside the last page: give it time on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!index.isLoadingMore(), 20000);
        const QList<FakeRequest> promo =
            pagesWith(app.service(), QStringLiteral("buku[promo][noteql]"), QStringLiteral("null"));
        QVERIFY(promo.size() >= 3);
        QCOMPARE(promo.at(1).queryValue("page"), QStringLiteral("2"));
        QCOMPARE(promo.at(2).queryValue("page"), QStringLiteral("3"));
        QVERIFY(app.shows(QStringLiteral("Promo 9")));

        // A banner opens the large viewer over this screen.
        QVERIFY(app.click(QStringLiteral("banner-0")));
        QTRY_VERIFY(app.find(QStringLiteral("closeLargeBanner")));
    }

    // All books, reached by its name: the price sort, the title field and its close button; then
    // the recommendations with the home's pinned books.
    // The all-books grid scrolled by the wheel to its end asks for its next page, and so on
    // page after page: its rows must be as tall as its cards whatever the page size, or it never
    // outgrows its view, and each page added must leave the new end reachable by the wheel.
    void allBooksGridPagedByWheel_data() {
        QTest::addColumn<int>("pageSize");
        QTest::newRow("pages of 10") << 10;
        QTest::newRow("pages of 20") << 20;
    }
    void allBooksGridPagedByWheel() {
        QFETCH(int, pageSize);
        JourneyApp app;
        auto& catalogue = app.service().state<fake_catalogue::CatalogueState>();
        catalogue.pageSize = pageSize;
        for (int i = 0; i < 5 * pageSize; ++i) {
            fake_catalogue::Book book = *catalogue.bookById(QStringLiteral("buku-6"));
            book.id = QStringLiteral("rak-%1").arg(i);
            book.itemId = QStringLiteral("bp-rak-%1").arg(i);
            book.judul = QStringLiteral("Buku Rak %1").arg(i);
            book.isVisible = true;
            catalogue.books.append(book);
        }
        QVERIFY(signIn(app));
        QTRY_VERIFY(Registry::global().find<IndexController>().bukuPin()->loaded());
        QVERIFY(journey::serviceSettled(app.service()));
        app.service().clearLog();
        startDetached(Navigator::global().toNamed(QStringLiteral("/books")), "Opening all books");
        QTRY_COMPARE(app.route(), QStringLiteral("/books"));
        QTRY_VERIFY(app.item(QStringLiteral("bookCard-4")));
        QQuickItem* grid = app.item(QStringLiteral("booksGrid"));
        QVERIFY(grid);
        auto& books = Registry::global().find<BooksController>();
        const int first = books.pager()->list().count();
        QVERIFY(first > 0);

        // A row as tall as what its card shows, with the spacing around it.
        QQuickItem* card = app.item(QStringLiteral("bookCard-0"));
        QVERIFY(card);
        QTRY_COMPARE(grid->property("cardHeight").toReal(),
                     card->implicitHeight() + grid->property("spacing").toReal());

        // A notch of the wheel moves the cards up, and they stay there once the grid is at rest.
        const qreal top = card->mapToScene(QPointF()).y();
        app.wheel(grid, 1);
        QTRY_VERIFY(!grid->property("moving").toBool());
        QCOMPARE_LT(card->mapToScene(QPointF()).y(), top);

        // Each page in turn, the wheel turned a notch at a time where the member left the grid.
        int shown = first;
        for (int page = 2; page <= 4; ++page) {
            const QString number = QString::number(page);
            const auto asked = [&] { return !pagesWith(app.service(), "page", number).isEmpty(); };
            for (int notch = 0; notch < 300 && !asked(); ++notch) {
                app.wheel(grid, 1);
                if (QTest::qWaitFor(asked, 20))
                    break;
            }
            QVERIFY2(!pagesWith(app.service(), "page", number).isEmpty(),
                     qPrintable(QStringLiteral("page %1 never asked; %2 books shown")
                                    .arg(number)
                                    .arg(books.pager()->list().count())));
            QTRY_VERIFY(books.pager()->list().count() > shown);
            shown = books.pager()->list().count();
        }
    }

    void allBooksAndRecommendations() {
        JourneyApp app;
        // Thirty more categories ahead of "Sains", which comes last in the sheet.
        auto& catalogue = app.service().state<fake_catalogue::CatalogueState>();
        for (int i = 0; i < 30; ++i)
            catalogue.categories.insert(0, {QStringLiteral("kat-x%1").arg(i),
                                            QStringLiteral("Rak %1").arg(i), 10 + i, false});
        for (qsizetype i = 0; i < catalogue.categories.size(); ++i) {
            if (catalogue.categories.at(i).id == QStringLiteral("kat-sains")) {
                catalogue.categories.append(catalogue.categories.takeAt(i));
                break;
            }
        }
        QVERIFY(signIn(app));
        QTRY_VERIFY(Registry::global().find<IndexController>().bukuPin()->loaded());
        app.service().clearLog();
        startDetached(Navigator::global().toNamed(QStringLiteral("/books")), "Opening all books");
        QTRY_COMPARE(app.route(), QStringLiteral("/books"));
        QTRY_VERIFY(app.item(QStringLiteral("bookCard-4")));
        QVERIFY(app.shows(QStringLiteral("Semua Buku ")));
        auto& books = Registry::global().find<BooksController>();

        // The category button shows once the categories are in.
        QTRY_VERIFY(app.item(QStringLiteral("filterAction")));

        // Highest price first: of the first page's five, "The Quiet Ocean" at 4,000.
        QVERIFY(app.click(QStringLiteral("sortAction")));
        QTRY_COMPARE(books.pager()->list().at(0).buku->judul, QStringLiteral("The Quiet Ocean"));
        QVERIFY(books.sortAscending()); // the next sort puts the lowest first

        // The title field: typed, then closed with its button, which asks once without it.
        QVERIFY(app.click(QStringLiteral("searchAction")));
        QTRY_VERIFY(app.item(QStringLiteral("titleField")));
        QVERIFY(app.type(QStringLiteral("titleField"), QStringLiteral("atlas")));
        QTRY_COMPARE(pagesWith(app.service(), "buku[judul][lke]", "atlas").size(), 1);
        QTRY_COMPARE(books.pager()->list().count(), 1);
        const int before = int(app.service().requests("GET", kPagePath).size());
        QVERIFY(app.click(QStringLiteral("titleClear")));
        QTRY_COMPARE(int(app.service().requests("GET", kPagePath).size()), before + 1);
        quietPeriod(300); // asked once, not again
        QCOMPARE(int(app.service().requests("GET", kPagePath).size()), before + 1);
        QVERIFY(!app.service().requests("GET", kPagePath).last().hasQuery("buku[judul][lke]"));
        QTRY_COMPARE(books.pager()->list().count(), 5);

        // The category sheet: its tiles run past the sheet's height, so the member scrolls to
        // "Sains" at the end; the buttons stay on screen all the while.
        QVERIFY(app.click(QStringLiteral("filterAction")));
        QTRY_VERIFY(app.find(QStringLiteral("booksCategorySheet")));
        QObject* sheet = app.find(QStringLiteral("booksCategorySheet"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(app.inView(QStringLiteral("tutupKategori")));
        QVERIFY(!app.inView(QStringLiteral("pilihKategori-%1").arg(kSainsIndex)));
        app.service().clearLog();
        QVERIFY(app.click(QStringLiteral("pilihKategori-%1").arg(kSainsIndex)));
        QTRY_VERIFY(app.shows(QStringLiteral("Semua Buku Sains")));
        QTRY_COMPARE(pagesWith(app.service(), "katalogBukuPerpustakaanId", "kat-sains").size(), 1);
        QStringList sains;
        for (const fake_catalogue::Book& b : catalogue.books)
            if (b.categoryId == QStringLiteral("kat-sains") &&
                b.libraryId == QString::fromLatin1(fake_sample::kLibraryId) && b.isVisible)
                sains.append(b.judul);
        QVERIFY(sains.size() > 1 && sains.size() < 5);
        QTRY_COMPARE(int(books.pager()->list().count()), int(sains.size()));
        for (const auto& record : books.pager()->list().records())
            QVERIFY(sains.contains(record.buku->judul.value_or(QString())));
        // The sheet stays open for another choice; "Hapus" now shows beside "Tutup".
        QVERIFY(sheet->property("opened").toBool());
        QTRY_VERIFY(app.inView(QStringLiteral("hapusKategori")));
        QVERIFY(app.inView(QStringLiteral("tutupKategori")));
        QVERIFY(app.click(QStringLiteral("tutupKategori")));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(app.shows(QStringLiteral("Semua Buku Sains")));

        // Reopened: "Hapus" clears the choice and the whole list comes back.
        QVERIFY(app.click(QStringLiteral("filterAction")));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(app.inView(QStringLiteral("hapusKategori")));
        app.service().clearLog();
        QVERIFY(app.click(QStringLiteral("hapusKategori")));
        QTRY_VERIFY(!app.item(QStringLiteral("hapusKategori")));
        QTRY_COMPARE(books.pager()->list().count(), 5);
        QVERIFY(
            !app.service().requests("GET", kPagePath).last().hasQuery("katalogBukuPerpustakaanId"));
        QVERIFY(!app.shows(QStringLiteral("Semua Buku Sains")));
        QVERIFY(app.inView(QStringLiteral("tutupKategori")));
        QVERIFY(app.click(QStringLiteral("tutupKategori")));
        QTRY_VERIFY(!sheet->property("visible").toBool());

        // The recommendations: the pinned books handed over show at once, without a request.
        const auto& pinned = static_cast<RecordListModel<IndexController::Item>*>(
                                 Registry::global().find<IndexController>().bukuPin())
                                 ->records();
        app.service().clearLog();
        startDetached(Navigator::global().toNamed(QStringLiteral("/recommendation"),
                                                  QVariant::fromValue(pinned)),
                      "Opening the recommendations");
        QTRY_COMPARE(app.route(), QStringLiteral("/recommendation"));
        QTRY_VERIFY(app.item(QStringLiteral("bookCard-1")));
        QVERIFY(app.shows(QStringLiteral("Rekomendasi Buku")));
        QCOMPARE(app.service().count("GET", kPagePath), 0);
        QVERIFY(app.type(QStringLiteral("searchBox"), QStringLiteral("laut")));
        QTRY_COMPARE(pagesWith(app.service(), "isPin", "true").size(), 1);
        // While the search runs the list shows skeletons, so the second card goes before the
        // answer lands.
        QTRY_VERIFY(app.shows(QStringLiteral("Laut Bercerita")));
        QVERIFY(!app.item(QStringLiteral("bookCard-1")));
    }
};

QTEST_MAIN(TstJourneyCatalogue)
#include "tst_journey_catalogue.moc"
