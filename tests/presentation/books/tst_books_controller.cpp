#include "catalogue_lists_support.h"
#include "quiet_period.h"
#include "routes/fake_catalogue_data.h"
#include "wait_task.h"

#include "presentation/books/controller/books_controller.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace velmora;
using namespace catalogue_lists;

namespace {

const QString kKatalogPath = QStringLiteral("/katalog-buku-perpustakaan/") + kLib;
constexpr std::chrono::milliseconds kTypingDebounce{800};

} // namespace

// The all-books screen's controller: the entry with its categories, the title search, the chosen
// category, paging and the alternating price sort.
class TstBooksController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    std::unique_ptr<BooksController> controller;
    std::unique_ptr<QSignalSpy> firstPages;

    BooksController& open() {
        controller = std::make_unique<BooksController>();
        firstPages =
            std::make_unique<QSignalSpy>(controller->pager(), &CataloguePager::firstPageApplied);
        waitTask(controller->onInit());
        return *controller;
    }
    RecordListModelBase* list() { return controller->pager()->items(); }
    // Waits until the service has this many first-page requests and the list has taken the answer
    // of each: the request reaching the service says nothing of its answer being applied.
    void settle(int requests) {
        QTRY_COMPARE(pageQueries(fake.service()).size(), requests);
        QTRY_COMPARE(firstPages->size(), requests);
        QVERIFY(list()->loaded() && !controller->pager()->isLoadingMore());
    }

private Q_SLOTS:
    void init() { beginCase(fake); }
    void cleanup() {
        firstPages.reset();
        controller.reset();
        endCase();
    }

    // The first page at once without any key, the categories beside it (deleted ones left out),
    // no category chosen.
    void entry() {
        BooksController& c = open();
        QCOMPARE(pageQueries(fake.service()), (QList<QStringList>{{}}));
        QCOMPARE(list()->count(), 5);
        QTRY_VERIFY(c.katalog().has_value());
        QCOMPARE(fake.service().count("GET", kKatalogPath), 1);
        QStringList names;
        for (const auto& k : *c.katalog())
            names.append(*k.nama);
        QCOMPARE(names, (QStringList{"Fiksi", "Sains", "Sejarah"}));
        QCOMPARE(c.judulHalaman(), QStringLiteral("Semua Buku "));
        QCOMPARE(c.kategoriTerpilihIndex(), -1);
    }

    // Choosing a category asks at once; the chosen one again asks nothing; "Hapus" asks without it.
    void categories() {
        BooksController& c = open();
        QTRY_VERIFY(c.katalog().has_value());
        c.changeCategoryAt(1);
        QCOMPARE(c.judulHalaman(), QStringLiteral("Semua Buku Sains"));
        QCOMPARE(c.kategoriTerpilihIndex(), 1);
        settle(2);
        QCOMPARE(pageQueries(fake.service()).last(),
                 QStringList{"katalogBukuPerpustakaanId=kat-sains"});
        QCOMPARE(titles(list()),
                 (QStringList{"Bumi dan Bintang", "C++ untuk Pemula", "Atlas Bintang"}));
        QCOMPARE(c.pager()->page(), 2);

        c.changeCategoryAt(1);
        quietPeriod(50); // the chosen category again asks nothing
        QCOMPARE(pageQueries(fake.service()).size(), 2);

        c.changeCategoryAt(-1);
        settle(3);
        QCOMPARE(pageQueries(fake.service()).last(), QStringList{});
        QCOMPARE(c.judulHalaman(), QStringLiteral("Semua Buku "));
    }

    // Typing: one request a debounce after the last change, with the text as typed. The debounce
    // is long here so that a slow machine cannot carry the checks inside it past its end.
    void typing() {
        BooksController& c = open();
        c.pager()->setDebounce(kTypingDebounce);
        QSignalSpy applied(c.pager(), &CataloguePager::firstPageApplied);
        c.search(QStringLiteral("B"));
        c.search(QStringLiteral("  Bintang "));
        quietPeriod(150); // well inside the debounce
        QCOMPARE(pageQueries(fake.service()).size(), 1);
        // The grid keeps the previous books while it waits.
        QCOMPARE(list()->count(), 5);
        settle(2);
        QCOMPARE(pageQueries(fake.service()).last(), QStringList{"buku[judul][lke]=  Bintang "});
        QCOMPARE(titles(list()), (QStringList{"Bumi dan Bintang", "Atlas Bintang"}));
        QCOMPARE(applied.size(), 1);

        // The field's close button with text in it: one request without the title.
        c.search(QString());
        settle(3);
        QCOMPARE(pageQueries(fake.service()).last(), QStringList{});
        quietPeriod(kTypingDebounce.count() + 200); // past the debounce: no further request
        QCOMPARE(pageQueries(fake.service()).size(), 3);
    }

    // The end of the grid repeats the title and the category and adds the page.
    void pagingWithCategoryAndTitle() {
        auto& catalogue = fake.service().state<fake_catalogue::CatalogueState>();
        for (int i = 0; i < 5; ++i) {
            fake_catalogue::Book book = *catalogue.bookById(QStringLiteral("buku-6"));
            book.id = QStringLiteral("extra-%1").arg(i);
            book.itemId = QStringLiteral("bp-extra-%1").arg(i);
            book.judul = QStringLiteral("Atlas Laut %1").arg(i);
            catalogue.books.append(book);
        }
        BooksController& c = open();
        QTRY_VERIFY(c.katalog().has_value());
        c.changeCategoryAt(1);
        settle(2);
        c.search(QStringLiteral("atlas"));
        settle(3);
        QCOMPARE(list()->count(), 5);
        waitTask(c.pager()->loadMore());
        QCOMPARE(list()->count(), 6);
        QCOMPARE(c.pager()->page(), 3);
        QCOMPARE(pageQueries(fake.service()).last(),
                 (QStringList{"buku[judul][lke]=atlas", "katalogBukuPerpustakaanId=kat-sains",
                              "page=2"}));
    }

    // Highest price first, then lowest first, alternating; a missing price counts 0.
    void sortAlternates() {
        auto& catalogue = fake.service().state<fake_catalogue::CatalogueState>();
        catalogue.bookById(QStringLiteral("buku-2"))->hargaSewa = 500;
        catalogue.bookById(QStringLiteral("buku-3"))->hargaSewa = 100;
        catalogue.bookById(QStringLiteral("buku-6"))->hargaSewa = 300;
        BooksController& c = open();
        QTRY_VERIFY(c.katalog().has_value());
        c.changeCategoryAt(1);
        settle(2);
        QCOMPARE(prices(list()), (QList<qint64>{500, 100, 300}));
        const QList<QList<qint64>> expected{{500, 300, 100}, {100, 300, 500}, {500, 300, 100}};
        for (const auto& order : expected) {
            c.sortBooks();
            QCOMPARE(prices(list()), order);
        }
        QVERIFY(c.sortAscending());
        // A new search is shown as it comes and keeps the direction.
        c.changeCategoryAt(-1);
        settle(3);
        QVERIFY(c.sortAscending());
        QCOMPARE(prices(list()).first(), 2500);
    }

    // A failed search: no notice, the placeholders show until a search succeeds.
    void failedSearchShowsPlaceholders() {
        BooksController& c = open();
        fake.service().faults().pathFilter = kPagePath;
        fake.service().faults().dropNext = 2;
        c.search(QStringLiteral("laut"));
        QTRY_VERIFY(!list()->loaded());
        quietPeriod(100); // the placeholders stay, no notice comes
        QVERIFY(!list()->loaded());
        QVERIFY(!Notifier::instance()->isShown());
        c.search(QStringLiteral("laut"));
        QTRY_VERIFY(list()->loaded());
        QCOMPARE(titles(list()), QStringList{"Laut Bercerita"});
    }

    // The categories fail: the notice titled "Error <status>"; the category button stays hidden.
    void categoriesFailure() {
        fake.service().route("GET", "/katalog-buku-perpustakaan/:id",
                             [](FakeRequest&) { return FakeResponse::error(500, "Rusak"); });
        BooksController& c = open();
        QTRY_VERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->title(), QStringLiteral("Error 500"));
        QCOMPARE(Notifier::instance()->message(), QStringLiteral("Rusak"));
        QVERIFY(!c.katalog().has_value());
        QVERIFY(!c.katalogModel()->loaded());
        QCOMPARE(list()->count(), 5);
    }

    // The title field shows and hides; hiding keeps the text and the list.
    void searchFieldToggles() {
        BooksController& c = open();
        c.search(QStringLiteral("laut"));
        settle(2);
        c.onSearch();
        QVERIFY(c.isSearchVisible());
        c.onSearch();
        QVERIFY(!c.isSearchVisible());
        QCOMPARE(c.judul(), QStringLiteral("laut"));
        QCOMPARE(list()->count(), 1);
    }

    // Without an active library: an empty list and no request at all.
    void noLibrary() {
        activeLibrary(false);
        BooksController& c = open();
        QVERIFY(list()->loaded());
        QCOMPARE(list()->count(), 0);
        quietPeriod(50); // no request goes out
        QVERIFY(!c.katalog().has_value());
        QCOMPARE(fake.service().count("GET", kPagePath), 0);
        QCOMPARE(fake.service().count("GET", kKatalogPath), 0);
    }
};

QTEST_MAIN(TstBooksController)
#include "tst_books_controller.moc"
