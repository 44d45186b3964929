#include "catalogue_lists_support.h"
#include "quiet_period.h"
#include "routes/fake_catalogue_data.h"
#include "wait_task.h"

#include "presentation/category/controller/category_controller.h"
#include "utils/detached_task.h"

#include <QPointer>
#include <QTest>

using namespace velmora;
using namespace catalogue_lists;

namespace {

QVariant kategori(const QString& id, const QString& nama) {
    model_katalog_perpus_all::KatalogBukuPerpustakaan k;
    k.id = id;
    k.nama = nama;
    return QVariant::fromValue(k);
}

// Adds `count` visible science books whose titles hold "Bintang", published in `year`.
void addScienceBooks(FakeService& service, int count, int year) {
    auto& catalogue = service.state<fake_catalogue::CatalogueState>();
    for (int i = 0; i < count; ++i) {
        fake_catalogue::Book book = *catalogue.bookById(QStringLiteral("buku-6"));
        book.id = QStringLiteral("extra-%1").arg(i);
        book.itemId = QStringLiteral("bp-extra-%1").arg(i);
        book.judul = QStringLiteral("Bintang Jatuh %1").arg(i);
        book.tahunTerbit = year;
        catalogue.books.append(book);
    }
}

} // namespace

// The category screen's controller: the entry request, searches with the category and the
// filter, paging, failures and an entry answer that comes after a search.
class TstCategoryController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    std::unique_ptr<CategoryController> controller;

    CategoryController& open(const QString& id = QStringLiteral("kat-sains"),
                             const QString& nama = QStringLiteral("Sains")) {
        controller = std::make_unique<CategoryController>(kategori(id, nama));
        controller->pager()->setDebounce(std::chrono::milliseconds(20));
        return *controller;
    }
    RecordListModelBase* list() { return controller->pager()->items(); }

private Q_SLOTS:
    void init() { beginCase(fake); }
    void cleanup() {
        controller.reset();
        endCase();
    }

    // One request naming the category only; the visible books in the service's order; page 2.
    void entry() {
        CategoryController& c = open();
        QCOMPARE(c.nama(), QStringLiteral("Sains"));
        QCOMPARE(c.emptyText(), QStringLiteral("Tidak ada buku di Katalog Sains"));
        waitTask(c.onInit());
        QCOMPARE(pageQueries(fake.service()),
                 (QList<QStringList>{{"katalogBukuPerpustakaanId=kat-sains"}}));
        QCOMPARE(titles(list()),
                 (QStringList{"Bumi dan Bintang", "C++ untuk Pemula", "Atlas Bintang"}));
        QCOMPARE(c.pager()->page(), 2);
        QVERIFY(!Notifier::instance()->isShown());
    }

    // Searches carry the category, the trimmed text and the filter's keys; the placeholders show
    // while one is on its way.
    void searches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tahunMin");
        QTest::addColumn<QString>("urut");
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("trimmed text")
            << "  bintang "
            << ""
            << "judul" << QStringList{"q=bintang", "katalogBukuPerpustakaanId=kat-sains"}
            << QStringList{"Bumi dan Bintang", "Atlas Bintang"};
        QTest::newRow("popular sort")
            << "bintang"
            << ""
            << "terpopuler"
            << QStringList{"q=bintang", "katalogBukuPerpustakaanId=kat-sains", "urut=terpopuler"}
            << QStringList{"Bumi dan Bintang", "Atlas Bintang"};
        QTest::newRow("year from, no text")
            << "   "
            << "2022"
            << "judul" << QStringList{"katalogBukuPerpustakaanId=kat-sains", "tahunMin=2022"}
            << QStringList{"C++ untuk Pemula", "Atlas Bintang"};
        QTest::newRow("nothing matches")
            << "zzz"
            << ""
            << "judul" << QStringList{"q=zzz", "katalogBukuPerpustakaanId=kat-sains"}
            << QStringList{};
    }
    void searches() {
        QFETCH(QString, text);
        QFETCH(QString, tahunMin);
        QFETCH(QString, urut);
        QFETCH(QStringList, query);
        QFETCH(QStringList, shown);
        CategoryController& c = open();
        waitTask(c.onInit());
        fake.service().clearLog();
        fake.service().faults().delayMs = 150;
        c.filter()->setTahunMin(tahunMin);
        c.filter()->setUrut(urut);
        c.onSearch(text);
        if (!tahunMin.isEmpty() || urut != QLatin1String("judul"))
            c.terapkanFilter(); // the filter bar's apply: the same text again
        // Nothing changes until the wait is over.
        QVERIFY(list()->loaded());
        QTRY_COMPARE(pageQueries(fake.service()).size(), 1);
        QVERIFY(!list()->loaded()); // placeholders while the answer is on its way
        QTRY_VERIFY(list()->loaded());
        QCOMPARE(pageQueries(fake.service()).first(), query);
        QCOMPARE(titles(list()), shown);
        QCOMPARE(list()->property("empty").toBool(), shown.isEmpty());
        QCOMPARE(c.pager()->page(), 2);
    }

    // The end of the list after a search asks the same query's next page; an empty page keeps
    // the counter, so the end asks that page again.
    void pagingRepeatsTheQuery() {
        addScienceBooks(fake.service(), 6, 2024);
        CategoryController& c = open();
        c.filter()->setTahunMin(QStringLiteral("2021"));
        waitTask(c.onInit());
        c.onSearch(QStringLiteral("Bintang"));
        QTRY_COMPARE(pageQueries(fake.service()).size(), 2);
        QTRY_VERIFY(list()->loaded() && list()->count() == 5);
        waitTask(c.pager()->loadMore());
        QCOMPARE(list()->count(), 8);
        QCOMPARE(c.pager()->page(), 3);
        waitTask(c.pager()->loadMore());
        QCOMPARE(list()->count(), 8);
        QCOMPARE(c.pager()->page(), 3);
        const QList<QStringList> queries = pageQueries(fake.service());
        QCOMPARE(queries.size(), 4);
        QCOMPARE(queries.at(2), (QStringList{"q=Bintang", "katalogBukuPerpustakaanId=kat-sains",
                                             "page=2", "tahunMin=2021"}));
        QCOMPARE(queries.at(3).at(2), QStringLiteral("page=3"));
    }

    // A failed entry: the notice, the placeholders stay; the pull-to-refresh tries again.
    void entryFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("no connection") << 0 << ""
                                       << "Terjadi kesalahan koneksi";
        QTest::newRow("server error") << 500 << "Error: 500"
                                      << "Server sedang gangguan";
        QTest::newRow("not found") << 404 << "Error: 404"
                                   << "Perpustakaan tidak ditemukan";
    }
    void entryFailure() {
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(QString, message);
        if (status == 0) {
            // Twice: the client asks a GET again once when the connection closes unanswered.
            fake.service().faults().pathFilter = kPagePath;
            fake.service().faults().dropNext = 2;
        } else {
            fake.service().route(
                "GET", "/buku-perpustakaan/by-id/:id",
                [status, message](FakeRequest&) { return FakeResponse::error(status, message); });
        }
        CategoryController& c = open();
        waitTask(c.onInit());
        QVERIFY(!list()->loaded());
        QTRY_VERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->title(), title);
        QCOMPARE(Notifier::instance()->message(), message);

        fake.reset();
        fake.signIn();
        waitTask(c.onInit());
        QCOMPARE(list()->count(), 3);
    }

    // An entry (or refresh) answer that comes after a search has started is dropped: the
    // unfiltered category never replaces the search's results.
    void lateEntryAnswerIsDropped() {
        CategoryController& c = open();
        fake.service().faults().delayMs = 600;
        QCoro::Task<> entry = c.onInit();
        QTRY_COMPARE(pageQueries(fake.service()).size(), 1);
        fake.service().faults().delayMs = 0;
        c.onSearch(QStringLiteral("C++"));
        QTRY_VERIFY(list()->loaded());
        QCOMPARE(titles(list()), QStringList{"C++ untuk Pemula"});
        // The entry's answer arrives now and changes nothing.
        waitTask(std::move(entry));
        QCOMPARE(titles(list()), QStringList{"C++ untuk Pemula"});
        QCOMPARE(c.teks(), QStringLiteral("C++"));
    }

    // A refresh with text in the box lists what the box says.
    void refreshKeepsTheText() {
        CategoryController& c = open();
        waitTask(c.onInit());
        c.onSearch(QStringLiteral(" atlas"));
        QTRY_VERIFY(list()->loaded() && list()->count() == 1);
        waitTask(c.onInit());
        QCOMPARE(titles(list()), QStringList{"Atlas Bintang"});
        QCOMPARE(pageQueries(fake.service()).last(),
                 (QStringList{"q=atlas", "katalogBukuPerpustakaanId=kat-sains"}));
    }

    // Without an active library: empty lists, the empty text, no request.
    void noLibrary() {
        activeLibrary(false);
        CategoryController& c = open(QStringLiteral("kat-fiksi"), QString());
        waitTask(c.onInit());
        QVERIFY(list()->loaded());
        QCOMPARE(list()->count(), 0);
        c.onSearch(QStringLiteral("laut"));
        quietPeriod(60); // no request goes out
        QCOMPARE(list()->count(), 0);
        QCOMPARE(fake.service().count("GET", kPagePath), 0);
    }

    // A category without a name reads "-".
    void categoryWithoutName() {
        model_katalog_perpus_all::KatalogBukuPerpustakaan k;
        k.id = QStringLiteral("kat-x");
        CategoryController unnamed(QVariant::fromValue(k));
        QCOMPARE(unnamed.nama(), QStringLiteral("-"));
        QCOMPARE(unnamed.emptyText(), QStringLiteral("Tidak ada buku di Katalog -"));
    }

    // The route leaves while the entry request is on its way.
    void leavingMidRequest() {
        CategoryController& c = open();
        fake.service().faults().delayMs = 200;
        startDetached(c.onInit(), "entry");
        QTRY_COMPARE(pageQueries(fake.service()).size(), 1);
        controller.reset();
        quietPeriod(300); // the late answer shows no notice
        QVERIFY(!Notifier::instance()->isShown());
    }
};

QTEST_MAIN(TstCategoryController)
#include "tst_category_controller.moc"
