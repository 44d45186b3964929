// Histories: the digital borrowings filtered by a date range picked in our calendar (the boundary
// days as a table), the search, the pill's close, a failed rentals load beside good borrowings,
// and the printed-book loans with their badges and status chips.

#include "journey_account.h"
#include "journey_app.h"
#include "journey_routes.h"

#include "fake_member_books.h"
#include "fake_sample_data.h"
#include "presentation/statistik/controller/statistik_controller.h"
#include "presentation/transaksi_digital/controller/transaksi_digital_controller.h"
#include "presentation/transaksi_fisik/controller/transaksi_fisik_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "utils/detached_task.h"
#include "utils/notifier.h"

#include <QTest>

using namespace velmora;

namespace {

// March of the latest year whose March is over, so that its days can be picked.
int pickYear() {
    // March of the current year counts as past only from 1 April: on 31 March 2025 this gives
    // 2024, on 1 April 2025 it gives 2025.
    const QDate today = QDate::currentDate();
    return today.month() > 3 ? today.year() : today.year() - 1;
}

// The time is local and the text carries no offset, so the boundary days below are days of the
// machine's own zone. In 2025, localIso(3, 3, 23, 59, 58) gives "2025-03-03T23:59:58.000".
QString localIso(int month, int day, int h, int m, int s) {
    return QDateTime(QDate(pickYear(), month, day), QTime(h, m, s), Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// An empty tanggalPinjam is sent as JSON null, not as an empty string; that is how "Tanpa Tanggal"
// comes to have no borrowing time.
wire::Json borrowing(const QString& id, const QString& judul, const QString& tanggalPinjam) {
    return {{"id", id},
            {"tanggalPinjam", tanggalPinjam.isEmpty() ? wire::Json() : wire::Json(tanggalPinjam)},
            {"tanggalKembali", fake_member_books::isoIn(-86400)},
            {"bukuPerpust",
             {{"id", QString("copy-" + id)},
              {"buku", {{"judul", judul}, {"penulis", "Tere Liye"}, {"assetSampulId", nullptr}}}}}};
}

// Reads the cards the tab's model holds after filtering, in model order, not what is painted. A
// card without a title still adds an empty entry, so the size equals the number of cards.
QStringList shownTitles(RiwayatTab* tab) {
    QStringList out;
    for (const RiwayatKartu& card : tab->cards().records())
        out.append(card.judul.value_or(QString()));
    return out;
}

// Types into a search box as the member does.
void typeSearch(JourneyApp& app, const QString& text) {
    // The named item is a wrapper; its "field" property holds the input that takes the keys. A
    // failed QVERIFY here returns from this helper only: the failure is recorded, but the calling
    // test runs on.
    auto* field = app.item(QStringLiteral("riwayatSearch"))->property("field").value<QQuickItem*>();
    QVERIFY(field);
    // The key events go to the window, which hands them to the item with the active focus, so the
    // field must have it first.
    field->forceActiveFocus();
    // Qt's letter key codes equal the uppercase character codes, while the text keeps its case:
    // 'k' is sent as Key_K with the text "k".
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

} // namespace

// The tests share one running app and depend on their order. initTestCase leaves the 1 to 3 March
// range set, boundaryDays checks it, the search test clears it and ends on the rentals tab, and
// the next test starts from there.
class TstJourneyHistories : public QObject {
    Q_OBJECT
    std::unique_ptr<JourneyApp> m_app;
    // Not owned: it points at the registry's controller and is set once the borrowings page is
    // open.
    TransaksiDigitalController* m_digital = nullptr;

private Q_SLOTS:
    // Qt Test runs this once before the tests and skips them all if a check here fails.
    void initTestCase() {
        m_app = std::make_unique<JourneyApp>();
        JourneyApp& app = *m_app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        auto& member = fake_member_books::member(app.service(), fake_sample::kMemberId);
        // The records sit close around the range: p1 and p2 just inside its two ends, p4 one
        // second before it, p3 at the first instant after it, and p5 without a time.
        member.pinjam =
            wire::Json::array({borrowing("p1", "Awal Maret", localIso(3, 1, 0, 0, 0)),
                               borrowing("p2", "Akhir Hari Ketiga", localIso(3, 3, 23, 59, 58)),
                               borrowing("p3", "Empat Maret", localIso(3, 4, 0, 0, 0)),
                               borrowing("p4", "Akhir Februari", localIso(2, 28, 23, 59, 59)),
                               borrowing("p5", "Tanpa Tanggal", QString())});
        app.service().route(
            "GET", QStringLiteral("/sewa/my-history"),
            [](FakeRequest&) { return FakeResponse::error(500, "Layanan sewa sedang gangguan"); },
            FakeAccess::Member);
        journey::storeSignIn(app, {{QStringLiteral("kodePerpustakaan"), QStringLiteral("AB12")}});
        QVERIFY(app.startOnHome());

        // The navigation is started without waiting for its end, so the route is polled on the
        // next line.
        startDetached(Navigator::global().toNamed(QStringLiteral("/transaksi-digital")), "open");
        QTRY_COMPARE(app.route(), QStringLiteral("/transaksi-digital"));
        m_digital = &Registry::global().find<TransaksiDigitalController>();
        QTRY_COMPARE(m_digital->pinjam()->cards().count(), 5);
        // "loaded" turns true for the failed load too. Waiting for it lets the counts below show
        // that each history was requested exactly once, with no retry after the error.
        QTRY_VERIFY(m_digital->sewa()->items()->property("loaded").toBool());
        QCOMPARE(app.service().count("GET", QStringLiteral("/pinjam/my-history")), 1);
        QCOMPARE(app.service().count("GET", QStringLiteral("/sewa/my-history")), 1);
        // The failed rentals: one notice with the service's message under its status.
        QTRY_COMPARE(Notifier::instance()->message(),
                     QStringLiteral("Layanan sewa sedang gangguan"));
        QCOMPARE(Notifier::instance()->title(), QStringLiteral("Error 500"));
        QVERIFY(app.shows(QStringLiteral("Awal Maret")));
        QVERIFY(app.shows(QStringLiteral("Berakhir")));

        // The range 1 to 3 March, picked in the calendar.
        QVERIFY(app.click(QStringLiteral("rangePill")));
        QTRY_VERIFY(app.find(QStringLiteral("monthTitle")));
        const QString march = QStringLiteral("Maret %1").arg(pickYear());
        // At most 12 steps lead from the current month back to the wanted March, so 24 leaves room
        // and still ends the loop if the button has no effect.
        for (int i = 0; i < 24 && app.item(QStringLiteral("monthTitle"))->property("text") != march;
             ++i)
            QVERIFY(app.click(QStringLiteral("previousMonth")));
        // Tells a loop that found March from one that ran out of steps.
        QCOMPARE(app.item(QStringLiteral("monthTitle"))->property("text").toString(), march);
        // The prefix ends in the day's leading zero: adding '1' gives "day-2025-03-01" in 2025. It
        // serves days 1 to 9 only.
        const QString day = QStringLiteral("day-%1-03-0").arg(pickYear());
        QVERIFY(app.click(day + u'1'));
        QVERIFY(app.click(day + u'3'));
        QVERIFY(app.click(QStringLiteral("rangeSave")));
        QTRY_VERIFY(!app.find(QStringLiteral("monthTitle")));
        QCOMPARE(m_digital->pinjam()->rangeLabel(),
                 QStringLiteral("01/03/%1 – 03/03/%1").arg(pickYear()));
    }

    void boundaryDays_data() {
        QTest::addColumn<QString>("judul");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 March 00:00") << "Awal Maret" << true;
        QTest::newRow("3 March 23:59:58") << "Akhir Hari Ketiga" << true;
        QTest::newRow("4 March 00:00") << "Empat Maret" << false;
        QTest::newRow("28 February 23:59:59") << "Akhir Februari" << false;
        // A borrowing without a time passes the date filter rather than being hidden by it.
        QTest::newRow("no borrowing time") << "Tanpa Tanggal" << true;
    }
    void boundaryDays() {
        QFETCH(QString, judul);
        QFETCH(bool, shown);
        // The range was applied in initTestCase, so the model is compared at once; the screen may
        // lag behind it and is polled.
        QCOMPARE(shownTitles(m_digital->pinjam()).contains(judul), shown);
        QTRY_COMPARE(m_app->shows(judul), shown);
    }

    void searchThenPillCloseClearsBoth() {
        JourneyApp& app = *m_app;
        typeSearch(app, QStringLiteral("AKHIR"));
        // "Akhir Februari" matches the text as well but lies outside the range, so a single result
        // shows that both filters apply together and that the search ignores case.
        QTRY_COMPARE(shownTitles(m_digital->pinjam()), QStringList{"Akhir Hari Ketiga"});
        QVERIFY(app.click(QStringLiteral("rangeClear")));
        QTRY_COMPARE(m_digital->pinjam()->query(), QString());
        QCOMPARE(m_digital->pinjam()->rangeLabel(), QStringLiteral("Tanggal"));
        // All five are back, including the two the range had hidden.
        QTRY_COMPARE(shownTitles(m_digital->pinjam()).size(), 5);

        // The rentals tab: its empty text, the borrowings untouched.
        QVERIFY(app.click(QStringLiteral("tabSewa")));
        // The failed load leaves this tab with its ordinary empty text.
        QTRY_VERIFY(app.shows(QStringLiteral("Tidak ada data sewa digital")));
    }

    // A search that finds nothing, then an empty search box: the cards come back from the top of
    // the list, with no room left where the empty text stood.
    void emptySearchReturnsToTheTop() {
        JourneyApp& app = *m_app;
        // The test before this one left the rentals tab open.
        QVERIFY(app.click(QStringLiteral("tabPinjam")));
        QTRY_VERIFY(app.item(QStringLiteral("pinjamList")));
        QQuickItem* list = app.item(QStringLiteral("pinjamList"));
        typeSearch(app, QStringLiteral("TIDAKADA"));
        QTRY_VERIFY(app.shows(QStringLiteral("Tidak ada data pinjam digital")));
        // The empty text stands in the list's header, which therefore has a height now.
        QTRY_VERIFY(list->property("headerItem").value<QQuickItem*>()->height() > 0);

        // The search box still has the focus from typing, so selecting all and deleting empties it
        // in one edit.
        app.pressKey(Qt::Key_A, Qt::ControlModifier);
        app.pressKey(Qt::Key_Backspace);
        QTRY_COMPARE(m_digital->pinjam()->query(), QString());
        QTRY_COMPARE(shownTitles(m_digital->pinjam()).size(), 5);
        // indexAt takes content coordinates, so contentY + 1 is one pixel below the visible top.
        // It gives -1 where no row lies, such as over the header, and 0 when the first card is
        // there.
        const auto rowAtTop = [list] {
            int row = -1;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row),
                                      Q_ARG(qreal, list->width() / 2),
                                      Q_ARG(qreal, list->property("contentY").toReal() + 1));
            return row;
        };
        QTRY_COMPARE(rowAtTop(), 0);
        QCOMPARE(list->property("headerItem").value<QQuickItem*>()->height(), 0.0);
    }

    void physicalLoans() {
        JourneyApp& app = *m_app;
        startDetached(Navigator::global().toNamed(QStringLiteral("/transaksi-fisik")), "open");
        QTRY_COMPARE(app.route(), QStringLiteral("/transaksi-fisik"));
        auto* fisik = &Registry::global().find<TransaksiFisikController>();
        QTRY_COMPARE(fisik->list()->cards().count(), 3);
        QTRY_VERIFY(app.shows(QStringLiteral("Terlambat")));
        QVERIFY(app.shows(QStringLiteral("Jatuh Tempo")));
        QVERIFY(app.shows(QStringLiteral("Dikembalikan")));

        QVERIFY(app.click(QStringLiteral("chipDipinjam")));
        // The chip keeps two of the three loans; the third, "Peta Dunia", must also leave the
        // screen.
        QTRY_COMPARE(shownTitles(fisik->list()),
                     (QStringList{"Ensiklopedia Flora", "Kamus Besar"}));
        QTRY_VERIFY(!app.shows(QStringLiteral("Peta Dunia")));

        // A range, then the pill's close: the chips go back to "Semua" as well.
        fisik->list()->pilihRentang(QStringLiteral("2020-01-01"),
                                    QDate::currentDate().toString(Qt::ISODate));
        // The status chip and the range are still set here, so the close that follows has three
        // filters to clear.
        typeSearch(app, QStringLiteral("kamus"));
        QTRY_COMPARE(shownTitles(fisik->list()), QStringList{"Kamus Besar"});
        QVERIFY(app.click(QStringLiteral("rangeClear")));
        QTRY_COMPARE(fisik->statusFilter(), QString());
        QCOMPARE(fisik->list()->query(), QString());
        QTRY_COMPARE(shownTitles(fisik->list()).size(), 3);
    }

    // The statistics screen draws its cards and both charts from the fake's reports.
    void statistics() {
        JourneyApp& app = *m_app;
        startDetached(Navigator::global().toNamed(QStringLiteral("/statistik")), "open");
        QTRY_COMPARE(app.route(), QStringLiteral("/statistik"));
        auto* statistik = &Registry::global().find<StatistikController>();
        QTRY_VERIFY(!statistik->isLoading());
        QCOMPARE(app.service().count("GET", QStringLiteral("/laporan-literasi/statistik-durasi")),
                 1);
        // The target includes the query string, so this also pins the seven-day period requested
        // on opening.
        QCOMPARE(app.service()
                     .requests("GET", QStringLiteral("/laporan-literasi/statistik-durasi"))
                     .first()
                     .target,
                 QByteArray("/laporan-literasi/statistik-durasi?days=7"));
        QTRY_VERIFY(app.shows(QStringLiteral("Statistik")));
        QVERIFY(app.shows(QStringLiteral("Buku Dibaca")));
        // The expected text comes from the controller, so this checks that screen and controller
        // agree, not a particular total.
        QVERIFY(app.shows(statistik->totalWaktuBaca()));
        // Either the chart or its empty text will do, so the test does not depend on which data
        // the reports hold.
        QVERIFY(app.find(QStringLiteral("kategoriChart")) ||
                app.shows(QStringLiteral("Belum ada riwayat baca")));
        QVERIFY(app.find(QStringLiteral("durasiChart")) ||
                app.shows(QStringLiteral("Belum ada data durasi")));
    }

    void cleanupTestCase() { m_app.reset(); }
};

QTEST_MAIN(TstJourneyHistories)
#include "tst_journey_histories.moc"
