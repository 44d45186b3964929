#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "quiet_period.h"
#include "routes/fake_catalogue_data.h"
#include "wait_task.h"

#include "shared/paging/catalogue_pager.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {

const QString kById = QStringLiteral("/buku-perpustakaan/by-id/") + fake_sample::kLibraryId;

QStringList titles(CataloguePager& pager) {
    QStringList out;
    for (const auto& item : pager.list().records())
        out.append(item.buku->judul.value_or(QString()));
    return out;
}

// Each catalogue request's query as "key=value" pairs, in order.
QList<QStringList> queries(FakeService& service) {
    QList<QStringList> out;
    for (const FakeRequest& request : service.requests("GET", kById)) {
        QStringList pairs;
        for (const auto& [key, value] : request.query)
            pairs.append(key + u'=' + value);
        out.append(pairs);
    }
    return out;
}

} // namespace

// The paging of the catalogue lists against the fake service, whose sample library has eight
// copies (one hidden) served five to a page.
class TstCataloguePager : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    QString q;
    std::optional<QString> library;

    std::unique_ptr<CataloguePager> makePager() {
        auto pager = std::make_unique<CataloguePager>(
            [this] {
                CatalogueQuery query;
                query.q = q;
                query.filter = wire::Json{{"urut", "terbaru"}};
                return query;
            },
            nullptr, [this] { return library; });
        return pager;
    }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        q.clear();
        library = QString::fromLatin1(fake_sample::kLibraryId);
    }

    // Pages 2 and 3 follow the first; an empty page keeps the counter, a position short of the
    // end asks for nothing, hidden items are left out but still advance the counter.
    void pagesToTheEnd() {
        auto pager = makePager();
        QVERIFY(!pager->items()->loaded());
        waitTask(pager->searchNow());
        QCOMPARE(pager->list().count(), 4); // the first page holds the hidden copy
        QCOMPARE(pager->page(), 2);

        pager->list().fetchMoreAtEnd(999, 1000);
        QVERIFY(!pager->isLoadingMore());
        QCOMPARE(fake.service().count("GET", kById), 1);

        pager->list().fetchMoreAtEnd(1000, 1000);
        QVERIFY(pager->isLoadingMore());
        pager->list().fetchMoreAtEnd(1000, 1000); // while one waits, no second
        QTRY_VERIFY(!pager->isLoadingMore());
        QCOMPARE(pager->page(), 3);
        QCOMPARE(pager->list().count(), 7);
        QVERIFY(!titles(*pager).contains(QStringLiteral("Catatan Tersembunyi")));

        pager->list().fetchMoreAtEnd(1000.2, 1000); // a real position just past the end counts
        QTRY_VERIFY(!pager->isLoadingMore());
        QCOMPARE(pager->page(), 3);
        QCOMPARE(pager->list().count(), 7);

        QCOMPARE(queries(fake.service()),
                 (QList<QStringList>{
                     {"urut=terbaru"}, {"page=2", "urut=terbaru"}, {"page=3", "urut=terbaru"}}));

        // A new first page starts again without "page".
        q = QStringLiteral("  laut ");
        waitTask(pager->searchNow());
        QCOMPARE(pager->page(), 2);
        QCOMPARE(titles(*pager), QStringList{QStringLiteral("Laut Bercerita")});
        QCOMPARE(queries(fake.service()).last(), (QStringList{"q=laut", "urut=terbaru"}));
    }

    // A page of the older search that arrives after a newer search is dropped, not appended.
    void staleNextPageIsDropped() {
        auto pager = makePager();
        waitTask(pager->searchNow());
        fake.service().faults().pathFilter = kById;
        fake.service().faults().delayMs = 400;
        pager->list().fetchMoreAtEnd(10, 10);
        QTRY_COMPARE(fake.service().count("GET", kById), 2);
        fake.service().faults().delayMs = 0;
        q = QStringLiteral("Bintang");
        waitTask(pager->searchNow());
        QCOMPARE(titles(*pager), (QStringList{QStringLiteral("Bumi dan Bintang"),
                                              QStringLiteral("Atlas Bintang")}));
        QTRY_VERIFY_WITH_TIMEOUT(!pager->isLoadingMore(), 3000);
        QCOMPARE(titles(*pager), (QStringList{QStringLiteral("Bumi dan Bintang"),
                                              QStringLiteral("Atlas Bintang")}));
        QCOMPARE(pager->page(), 2);
    }

    // Keys typed within the wait give one request with the last text; a search that a newer one
    // overtakes is cancelled and its answer changes nothing.
    void debounceAndCancel() {
        auto pager = makePager();
        // Long enough that a slow machine keeps the three keys inside it.
        pager->setDebounce(std::chrono::seconds(1));
        for (const char* text : {"b", "bu", "bum"}) {
            q = QString::fromLatin1(text);
            pager->search();
            quietPeriod(50); // a key every 50 ms, inside the debounce
        }
        QCOMPARE(fake.service().count("GET", kById), 0);
        QTRY_VERIFY(pager->items()->loaded());
        QCOMPARE(queries(fake.service()), (QList<QStringList>{{"q=bum", "urut=terbaru"}}));

        fake.service().faults().pathFilter = kById;
        fake.service().faults().delayMs = 300;
        q = QStringLiteral("Laut");
        auto slow = pager->searchNow();
        fake.service().faults().delayMs = 0;
        QTRY_COMPARE(fake.service().count("GET", kById), 2);
        q = QStringLiteral("Sejarah");
        waitTask(pager->searchNow());
        waitTask(std::move(slow));
        QCOMPARE(titles(*pager), QStringList{QStringLiteral("Sejarah Nusantara")});
    }

    // A first page still on its way when the query changes again is dropped at once: it would
    // show (and the search screen announce) results for a query the box no longer holds.
    void olderFirstPageDroppedOnNewQuery() {
        auto pager = makePager();
        pager->setDebounce(std::chrono::hours(1));
        QSignalSpy applied(pager.get(), &CataloguePager::firstPageApplied);
        q = QStringLiteral("Laut");
        auto older = pager->searchNow();
        q = QStringLiteral("Sejarah");
        pager->search(); // the newer query waits its turn
        waitTask(std::move(older));
        QCOMPARE(applied.count(), 0);
        QVERIFY(!pager->items()->loaded());

        waitTask(pager->searchNow());
        QCOMPARE(applied.count(), 1);
        QCOMPARE(titles(*pager), QStringList{QStringLiteral("Sejarah Nusantara")});
    }

    // While a new search waits or is on its way, the end of the old results asks for nothing:
    // that page would come with the new query and land under the old results.
    void noNextPageWhileSearching() {
        auto pager = makePager();
        waitTask(pager->searchNow());
        q = QStringLiteral("Bintang");
        pager->search();
        pager->list().fetchMoreAtEnd(10, 10);
        QVERIFY(!pager->isLoadingMore());

        fake.service().faults().pathFilter = kById;
        fake.service().faults().delayMs = 300;
        auto pending = pager->searchNow();
        pager->list().fetchMoreAtEnd(10, 10);
        QVERIFY(!pager->isLoadingMore());
        waitTask(std::move(pending));
        fake.service().faults().delayMs = 0;

        pager->list().fetchMoreAtEnd(10, 10);
        QVERIFY(pager->isLoadingMore());
        QTRY_VERIFY(!pager->isLoadingMore());
        const QList<FakeRequest> asked = fake.service().requests("GET", kById);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(1).queryValue("q"), QStringLiteral("Bintang"));
        QVERIFY(!asked.at(1).hasQuery("page"));
        QCOMPARE(asked.at(2).queryValue("q"), QStringLiteral("Bintang"));
        QCOMPARE(asked.at(2).queryValue("page"), QStringLiteral("2"));
    }

    // Without an active library nothing is sent and the list is empty, not none.
    void noLibrary() {
        auto pager = makePager();
        library.reset();
        waitTask(pager->searchNow());
        QVERIFY(pager->items()->loaded());
        QCOMPARE(pager->list().count(), 0);
        waitTask(pager->loadMore());
        QVERIFY(!pager->isLoadingMore());
        QCOMPARE(fake.service().count("GET", kById), 0);
    }

    // A failed first page keeps what was shown, and the end of those old results asks for no
    // page of the new query until one of its first pages is shown; a failed next page keeps the
    // counter.
    void failuresKeepTheList() {
        auto pager = makePager();
        waitTask(pager->searchNow());
        // Twice: the client retries a GET once when the connection closes unanswered.
        fake.service().faults().dropNext = 2;
        q = QStringLiteral("Bintang");
        waitTask(pager->searchNow());
        QCOMPARE(pager->list().count(), 4);
        const int asked = fake.service().count("GET", kById);
        pager->list().fetchMoreAtEnd(10, 10);
        QVERIFY(!pager->isLoadingMore());
        waitTask(pager->loadMore());
        QCOMPARE(fake.service().count("GET", kById), asked);
        QCOMPARE(pager->list().count(), 4);

        q = QStringLiteral("");
        waitTask(pager->searchNow());
        fake.service().faults().dropNext = 2;
        waitTask(pager->loadMore());
        QCOMPARE(fake.service().count("GET", kById), asked + 3);
        QCOMPARE(pager->page(), 2);
        QCOMPARE(pager->list().count(), 4);
    }

    // A next page still out when the list is reset turns stale; its late answer leaves the flag
    // of the next page asked after the reset alone, so that page is not asked for twice.
    void staleNextPageKeepsTheNewerFlag() {
        auto pager = makePager();
        waitTask(pager->searchNow());
        QList<int> pageWhenFlagDropped;
        connect(pager.get(), &CataloguePager::isLoadingMoreChanged, this, [&] {
            if (!pager->isLoadingMore())
                pageWhenFlagDropped.append(pager->page());
        });
        fake.service().faults().pathFilter = kById;
        fake.service().faults().delayMs = 200;
        pager->list().fetchMoreAtEnd(10, 10);
        QTRY_COMPARE(fake.service().count("GET", kById), 2);

        fake.service().faults().delayMs = 1200;
        pager->reset();
        pager->setFirstPage({});
        pager->list().fetchMoreAtEnd(10, 10);
        QVERIFY(pager->isLoadingMore());
        QTRY_COMPARE(fake.service().count("GET", kById), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!pager->isLoadingMore() && pager->page() == 3, 5000);
        // Dropped by the reset, then by the newer page's own answer only.
        QCOMPARE(pageWhenFlagDropped, (QList<int>{2, 3}));
        QCOMPARE(fake.service().count("GET", kById), 3);
    }

    // What a new first page shows while on its way and after failing, by the owner's choice:
    // the previous list (the default), or none (placeholders) from the request or from the
    // failure on. A success shows the answer in every case.
    void firstPageStates_data() {
        QTest::addColumn<bool>("noneWhileSearching");
        QTest::addColumn<bool>("noneOnFailure");
        QTest::addColumn<bool>("loadedWhileWaiting");
        QTest::addColumn<bool>("loadedAfterFailure");
        QTest::newRow("keeps the list") << false << false << true << true;
        QTest::newRow("none while searching") << true << false << false << false;
        QTest::newRow("none on failure") << false << true << true << false;
    }
    void firstPageStates() {
        QFETCH(bool, noneWhileSearching);
        QFETCH(bool, noneOnFailure);
        QFETCH(bool, loadedWhileWaiting);
        QFETCH(bool, loadedAfterFailure);
        auto pager = makePager();
        pager->setNoneWhileSearching(noneWhileSearching);
        pager->setNoneOnFailure(noneOnFailure);
        waitTask(pager->searchNow());
        QCOMPARE(pager->list().count(), 4);

        fake.service().faults().delayMs = 100;
        q = QStringLiteral("Laut");
        auto search = pager->searchNow();
        QCOMPARE(pager->items()->loaded(), loadedWhileWaiting);
        waitTask(std::move(search));
        QCOMPARE(titles(*pager), QStringList{"Laut Bercerita"});

        fake.service().faults().delayMs = 0;
        fake.service().faults().dropNext = 2;
        waitTask(pager->searchNow());
        QCOMPARE(pager->items()->loaded(), loadedAfterFailure);
        QCOMPARE(pager->list().count(), loadedAfterFailure ? 1 : 0);
    }
};

QTEST_MAIN(TstCataloguePager)
#include "tst_catalogue_pager.moc"
