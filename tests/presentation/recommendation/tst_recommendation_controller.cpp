#include "catalogue_lists_support.h"
#include "quiet_period.h"
#include "routes/fake_catalogue_data.h"
#include "wait_task.h"

#include "presentation/recommendation/controller/recommendation_controller.h"

#include <QTest>

using namespace velmora;
using namespace catalogue_lists;

namespace {

using Item = RecommendationController::Item;

Item item(const QString& judul, std::optional<qint64> harga) {
    Item it;
    it.id = QStringLiteral("arg-") + judul;
    it.isVisible = true;
    model_all_buku_perpustakaan::Buku buku;
    buku.judul = judul;
    buku.hargaSewa = harga;
    it.buku = buku;
    return it;
}

QList<Item> fiveItems() {
    return {item("Satu", 500), item("Dua", 100), item("Tiga", 300), item("Empat", std::nullopt),
            item("Lima", 200)};
}

} // namespace

// The recommendations screen's controller: the handed-over list and what grows under it, the
// pinned-books search, paging and the alternating price sort.
class TstRecommendationController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    std::unique_ptr<RecommendationController> controller;

    RecommendationController& open(const QVariant& argument) {
        controller = std::make_unique<RecommendationController>(argument);
        controller->pager()->setDebounce(std::chrono::milliseconds(20));
        waitTask(controller->onInit());
        return *controller;
    }
    RecordListModelBase* list() { return controller->pager()->items(); }

private Q_SLOTS:
    void init() {
        beginCase(fake);
        // One book a page: the sample's two pinned books make two pages.
        fake.service().state<fake_catalogue::CatalogueState>().pageSize = 1;
    }
    void cleanup() {
        controller.reset();
        endCase();
    }

    // The list shows at once without a request; the end asks for pinned books, page 2, and the
    // page joins the handed-over list, which a refresh shows again as it grew.
    void handedOverListGrows() {
        RecommendationController& c = open(QVariant::fromValue(fiveItems()));
        QCOMPARE(titles(list()), (QStringList{"Satu", "Dua", "Tiga", "Empat", "Lima"}));
        QCOMPARE(fake.service().count("GET", kPagePath), 0);

        waitTask(c.pager()->loadMore());
        QCOMPARE(pageQueries(fake.service()), (QList<QStringList>{{"isPin=true", "page=2"}}));
        QCOMPARE(list()->count(), 6);
        QCOMPARE(titles(list()).last(), QStringLiteral("C++ untuk Pemula"));
        QCOMPARE(c.argumen()->size(), 6);
        QCOMPARE(c.pager()->page(), 3);

        // A search, then a refresh with an empty box: the handed-over list with its page, and
        // paging goes on from where that list was.
        c.onSearch(QStringLiteral("laut"));
        QTRY_VERIFY(list()->loaded() && list()->count() == 1);
        c.onSearch(QString());
        QTRY_COMPARE(pageQueries(fake.service()).size(), 3);
        QTRY_VERIFY(list()->loaded());
        waitTask(c.onInit());
        QCOMPARE(list()->count(), 6);
        QCOMPARE(c.pager()->page(), 3);
    }

    // A search: placeholders while it is on its way, then its visible pinned books; the text is
    // sent as typed, and an empty box asks for every pinned book.
    void searches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("as typed") << "  Laut"
                                  << QStringList{"buku[judul][lke]=  Laut", "isPin=true"}
                                  << QStringList{"Laut Bercerita"};
        QTest::newRow("cleared") << "" << QStringList{"isPin=true"}
                                 << QStringList{"Laut Bercerita"};
        QTest::newRow("blank") << "   " << QStringList{"isPin=true"}
                               << QStringList{"Laut Bercerita"};
        QTest::newRow("no match") << "zzz" << QStringList{"buku[judul][lke]=zzz", "isPin=true"}
                                  << QStringList{};
    }
    void searches() {
        QFETCH(QString, text);
        QFETCH(QStringList, query);
        QFETCH(QStringList, shown);
        RecommendationController& c = open(QVariant::fromValue(fiveItems()));
        fake.service().faults().delayMs = 150;
        c.onSearch(text);
        QVERIFY(list()->loaded());
        QTRY_COMPARE(pageQueries(fake.service()).size(), 1);
        QVERIFY(!list()->loaded());
        QTRY_VERIFY(list()->loaded());
        QCOMPARE(pageQueries(fake.service()).first(), query);
        QCOMPARE(titles(list()), shown);
        QCOMPARE(c.pager()->page(), 2);
        // The handed-over list is left as it was.
        QCOMPARE(c.argumen()->size(), 5);
    }

    // Lowest price first, then highest first, alternating; a missing price counts 0. The
    // handed-over list is sorted with it.
    void sortAlternates() {
        RecommendationController& c =
            open(QVariant::fromValue(QList<Item>{item("A", 500), item("B", 100), item("C", 300)}));
        const QList<QList<qint64>> expected{{100, 300, 500}, {500, 300, 100}, {100, 300, 500}};
        for (const auto& order : expected) {
            c.sort();
            QCOMPARE(prices(list()), order);
        }
        QVERIFY(!c.sortAscending());
        QCOMPARE(c.argumen()->first().buku->hargaSewa, 100);

        RecommendationController& missing = open(QVariant::fromValue(fiveItems()));
        missing.sort();
        QCOMPARE(prices(list()), (QList<qint64>{0, 100, 200, 300, 500}));
    }

    // Arguments: a list of items, a list model of them; anything else counts as none, which
    // shows the placeholders until a search succeeds. A failed search keeps them, silently.
    void arguments() {
        open(QVariant());
        QVERIFY(!list()->loaded());
        open(QVariant(QStringLiteral("x")));
        QVERIFY(!list()->loaded());

        RecordListModel<Item> model;
        model.setRecords(fiveItems().mid(0, 2));
        open(QVariant::fromValue(static_cast<QObject*>(&model)));
        QCOMPARE(titles(list()), (QStringList{"Satu", "Dua"}));

        RecommendationController& c = open(QVariant());
        fake.service().faults().pathFilter = kPagePath;
        fake.service().faults().dropNext = 2;
        c.onSearch(QStringLiteral("laut"));
        QTRY_COMPARE(pageQueries(fake.service()).size(), 2); // dropped, and dropped again
        quietPeriod(150); // the placeholders stay, no notice comes
        QVERIFY(!list()->loaded());
        QVERIFY(!Notifier::instance()->isShown());
        c.onSearch(QStringLiteral("laut"));
        QTRY_VERIFY(list()->loaded());
        QCOMPARE(titles(list()), QStringList{"Laut Bercerita"});
    }

    // Without an active library a search shows an empty list and sends nothing.
    void noLibrary() {
        activeLibrary(false);
        RecommendationController& c = open(QVariant::fromValue(fiveItems()));
        c.onSearch(QStringLiteral("laut"));
        QTRY_VERIFY(list()->loaded() && list()->count() == 0);
        QCOMPARE(fake.service().count("GET", kPagePath), 0);
    }
};

QTEST_MAIN(TstRecommendationController)
#include "tst_recommendation_controller.moc"
