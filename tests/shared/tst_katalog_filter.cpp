/*
 * Tests KatalogFilter on its own, without any QML. One half sets filter values and checks what
 * they become: an ordered query, its JSON form, the number of active filters and the change
 * signals. The other half gives the filter a fake language source and checks that the list is
 * requested once, whatever the outcome and even when calls overlap. The loader has to be set
 * before muatBahasa() is called.
 */
#include "shared/widget/katalog_filter.h"
#include "wait_task.h"

#include <QSignalSpy>
#include <QTest>

#include <QCoro/QCoroTimer>

#include <chrono>

using namespace velmora;
using bahasa_get_all::Bahasa;

namespace {
using Query = KatalogFilter::Query;
using Entry = std::pair<QString, QString>;

// A language source that counts its requests and answers after a short while.
struct FakeLanguages {
    // Raised before the wait, so a request still under way is already counted.
    int requests = 0;
    // Left unset, it stands for a failed request, which is different from an empty list.
    std::optional<QList<Bahasa>> answer;
    // The returned function keeps a pointer to this object, so the source must outlive the filter
    // and its pending tasks. The tests declare the source before the filter, which destroys them
    // in the right order.
    KatalogFilter::BahasaLoader loader() {
        return [this]() -> QCoro::Task<std::optional<QList<Bahasa>>> {
            ++requests;
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
            co_return answer;
        };
    }
};
} // namespace

class TstKatalogFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The language column is a QVariant so that "no language set" (invalid) can be told apart from
    // an empty id, which is a value and gets sent. The count is by kind of filter, not by query
    // entry.
    void query_data() {
        QTest::addColumn<QVariant>("bahasa");
        QTest::addColumn<QString>("dari");
        QTest::addColumn<QString>("sampai");
        QTest::addColumn<bool>("pinjam");
        QTest::addColumn<QString>("urut");
        QTest::addColumn<Query>("query");
        QTest::addColumn<bool>("ada");
        QTest::addColumn<int>("count");
        const QVariant none;
        QTest::newRow("untouched") << none << ""
                                   << "" << false << "judul" << Query{} << false << 0;
        QTest::newRow("sort only")
            << none << ""
            << "" << false << "terbaru" << Query{Entry{"urut", "terbaru"}} << false << 0;
        QTest::newRow("lower year only")
            << none << "2001"
            << "" << false << "judul" << Query{Entry{"tahunMin", "2001"}} << true << 1;
        QTest::newRow("both years count once")
            << none << "1990"
            << "2001" << false << "judul"
            << Query{Entry{"tahunMin", "1990"}, Entry{"tahunMax", "2001"}} << true << 1;
        // The spaces around 1990 are trimmed. The language, the year range and the switch count
        // one each, giving 3 although the query has four entries.
        QTest::newRow("everything, keys in order")
            << QVariant("id") << " 1990 "
            << "2001" << true << "judul"
            << Query{Entry{"bahasaId", "id"}, Entry{"tahunMin", "1990"}, Entry{"tahunMax", "2001"},
                     Entry{"bisaDipinjam", "1"}}
            << true << 3;
        // The sort order adds a fourth entry to the query but nothing to the count, which stays 3.
        QTest::newRow("everything and a sort")
            << QVariant("en") << ""
            << "2020" << true << "terpopuler"
            << Query{Entry{"bahasaId", "en"}, Entry{"tahunMax", "2020"}, Entry{"bisaDipinjam", "1"},
                     Entry{"urut", "terpopuler"}}
            << true << 3;
        QTest::newRow("years of spaces are empty")
            << none << "   "
            << " " << false << "judul" << Query{} << false << 0;
        QTest::newRow("empty language id is still sent")
            << QVariant(QString()) << ""
            << "" << false << "judul" << Query{Entry{"bahasaId", ""}} << true << 1;
        QTest::newRow("borrowable only")
            << none << ""
            << "" << true << "judul" << Query{Entry{"bisaDipinjam", "1"}} << true << 1;
    }
    void query() {
        QFETCH(QVariant, bahasa);
        QFETCH(QString, dari);
        QFETCH(QString, sampai);
        QFETCH(bool, pinjam);
        QFETCH(QString, urut);
        QFETCH(Query, query);
        QFETCH(bool, ada);
        QFETCH(int, count);
        KatalogFilter filter;
        // The setter is skipped for an invalid value, since calling it with an empty string would
        // already make the language an active filter.
        if (bahasa.isValid())
            filter.setBahasaId(bahasa.toString());
        filter.setTahunMin(dari);
        filter.setTahunMax(sampai);
        filter.setBisaDipinjam(pinjam);
        filter.setUrut(urut);
        QCOMPARE(filter.toQuery(), query);
        QCOMPARE(filter.adaFilter(), ada);
        QCOMPARE(filter.jumlahFilterAktif(), count);
        // The JSON form keeps the same keys in the same order.
        QStringList keys;
        // The order matters here: a JSON type that sorts its keys would put bisaDipinjam before
        // tahunMin and fail the row with all four keys.
        const wire::Json json = filter.toQueryJson();
        for (const auto& [key, value] : json.items())
            keys << QString::fromStdString(key);
        QStringList expected;
        for (const auto& entry : query)
            expected << entry.first;
        QCOMPARE(keys, expected);
    }

    void resetKeepsTheSort() {
        KatalogFilter filter;
        filter.setBahasaId(QStringLiteral("id"));
        filter.setTahunMin(QStringLiteral("2000"));
        filter.setBisaDipinjam(true);
        filter.setUrut(QStringLiteral("terpopuler"));
        filter.reset();
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(filter.toQuery(), (Query{Entry{"urut", "terpopuler"}}));
        QVERIFY(!filter.adaFilter());
    }

    // The chip follows language and switch at once; the years only when it is next drawn.
    void countNotifiesForLanguageAndSwitchOnly() {
        KatalogFilter filter;
        QSignalSpy changed(&filter, &KatalogFilter::filterChanged);
        filter.setTahunMin(QStringLiteral("1999"));
        QCOMPARE(changed.count(), 0);
        filter.setBahasaId(QStringLiteral("id"));
        filter.setBisaDipinjam(true);
        // One signal for the language and one for the switch; the year set before them added none,
        // and the sort order set below must leave the count at 2.
        QCOMPARE(changed.count(), 2);
        filter.setUrut(QStringLiteral("terbaru"));
        QCOMPARE(changed.count(), 2);
    }

    void languagesLoadOnce_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("loaded") << false;
        QTest::newRow("request failed") << true;
    }
    void languagesLoadOnce() {
        QFETCH(bool, fails);
        FakeLanguages source;
        if (!fails)
            source.answer = QList<Bahasa>{{"1", "Indonesia"}, {"2", "Inggris"}};
        KatalogFilter filter;
        filter.setBahasaLoader(source.loader());
        QSignalSpy loaded(&filter, &KatalogFilter::daftarBahasaChanged);

        waitTask(filter.muatBahasa());
        QCOMPARE(source.requests, 1);
        QVERIFY(filter.daftarBahasa().has_value());
        // A failed request still leaves a list, only an empty one. Having a value therefore means
        // that loading has ended, not that it succeeded.
        QCOMPARE(filter.daftarBahasa()->size(), fails ? 0 : 2);
        // Read through the property system, as QML would do it, where the entries are
        // LanguageChoice values rather than the service's Bahasa.
        const auto choices = filter.property("daftarBahasa").value<QList<LanguageChoice>>();
        QCOMPARE(choices.size(), fails ? 0 : 2);
        if (!fails)
            QCOMPARE(choices.first(), (LanguageChoice{"1", "Indonesia"}));

        // Later calls, also after a failure, send nothing.
        waitTask(filter.muatBahasa());
        QCOMPARE(source.requests, 1);
        QCOMPARE(loaded.count(), 1);
    }

    void secondCallWhileLoadingReturnsAtOnce() {
        FakeLanguages source;
        source.answer = QList<Bahasa>{{"1", "Indonesia"}};
        KatalogFilter filter;
        filter.setBahasaLoader(source.loader());
        // The task runs up to its first suspension as soon as it is called, so the loading flag is
        // already set on the next line. It is kept in a variable to be waited for later.
        QCoro::Task<> first = filter.muatBahasa();
        QVERIFY(filter.bahasaDimuat());
        // The source's 30 ms pause leaves time for this call to end first. If it waited for the
        // running request instead, the list would be there at the next check.
        waitTask(filter.muatBahasa());
        // The second call is over while the list is still on its way.
        QVERIFY(!filter.daftarBahasa().has_value());
        waitTask(std::move(first));
        QCOMPARE(source.requests, 1);
        QVERIFY(!filter.bahasaDimuat());
        QCOMPARE(filter.daftarBahasa()->size(), 1);
    }
};

QTEST_MAIN(TstKatalogFilter)
#include "tst_katalog_filter.moc"
