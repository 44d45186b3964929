/*
 * Loads the filter bar in a QML stage and operates its chips and sheets through mouse clicks, key
 * presses and invoked signals. Results are read back from the KatalogFilter behind the bar, from
 * the chips' properties and from the stage's count of applied changes. Each test or data row gets
 * a new stage, and with it a language loader that counts its calls and then fails. Sheets open and
 * close over time, so tests poll for their state before going on.
 */
#include "gallery_fixture.h"
#include "quiet_period.h"
#include "shared/widget/katalog_filter.h"

#include <QDate>
#include <QQuickItem>
#include <QTest>
#include <functional>

#include <QCoro/QCoroTimer>

using namespace velmora;

namespace {
// Searches the whole object tree below root by objectName and gives null when nothing matches, so
// the names used here must agree with those in the QML.
QQuickItem* findItem(QObject* root, const char* name) {
    return root->findChild<QQuickItem*>(QString::fromLatin1(name));
}

QString chipLabel(QQuickItem* chip) {
    return chip->property("label").toString();
}
bool chipActive(QQuickItem* chip) {
    return chip->property("active").toBool();
}
} // namespace

// The filter bar and its sheets, driven as a member would: taps, typing, choices.
class TstKatalogFilterBar : public QObject {
    Q_OBJECT

    QmlFixture* fixture = nullptr;
    // This pointer and the filter are taken from the stage that init() has just loaded, so neither
    // may be used beyond the test or row it was set for.
    QQuickItem* stage = nullptr;
    KatalogFilter* filter = nullptr;
    // Counts loader calls since init(), which tells a second opening of the sheet from a second
    // request.
    int languageRequests = 0;

    // Rises by one for each applied change, so it shows both a missing call and a doubled one.
    int applied() const { return stage->property("appliedCount").toInt(); }
    QObject* bar() const { return stage->property("bar").value<QObject*>(); }
    QObject* sheet(const char* which) const { return bar()->property(which).value<QObject*>(); }
    static QObject* findIn(QObject* popup, const char* name) {
        return popup->findChild<QObject*>(QString::fromLatin1(name));
    }
    bool isOpen(const char* which) const { return sheet(which)->property("visible").toBool(); }

private Q_SLOTS:
    void init() {
        fixture = new QmlFixture;
        stage = fixture->load(QStringLiteral("FilterBarStage.qml"), {420, 760});
        QVERIFY2(stage, qPrintable(fixture->warnings().join(u'\n')));
        filter = stage->property("filter").value<KatalogFilter*>();
        QVERIFY(filter);
        languageRequests = 0;
        // Set before a test can open the filter sheet, because the first opening is what asks for
        // the languages.
        filter->setBahasaLoader(
            [this]() -> QCoro::Task<std::optional<QList<bahasa_get_all::Bahasa>>> {
                ++languageRequests;
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                co_return std::nullopt; // the request failed
            });
    }
    // A QML warning raised during the test makes it fail here, even if all its own checks passed.
    void cleanup() {
        QVERIFY2(fixture->warnings().isEmpty(), qPrintable(fixture->warnings().join(u'\n')));
        delete fixture;
        fixture = nullptr;
    }

    // The filter label carries the count only when it is above zero: language and switch give
    // "Filter (2)", a year alone "Filter (1)". A sort key that is not known, such as "acak", falls
    // back to the label "Urutkan" but still counts as active, since it differs from the default
    // "judul".
    void chipLabels_data() {
        QTest::addColumn<QString>("bahasa");
        QTest::addColumn<QString>("dari");
        QTest::addColumn<bool>("pinjam");
        QTest::addColumn<QString>("urut");
        QTest::addColumn<QString>("filterLabel");
        QTest::addColumn<bool>("filterActive");
        QTest::addColumn<QString>("sortLabel");
        QTest::addColumn<bool>("sortActive");
        QTest::newRow("fresh") << ""
                               << "" << false << "judul"
                               << "Filter" << false << QString::fromUtf8("Judul A\u2013Z") << false;
        QTest::newRow("language and switch") << "1"
                                             << "" << true << "terbaru"
                                             << "Filter (2)" << true << "Terbaru" << true;
        QTest::newRow("years only") << ""
                                    << "2001" << false << "terpopuler"
                                    << "Filter (1)" << true << "Terpopuler" << true;
        QTest::newRow("unknown sort key") << ""
                                          << "" << false << "acak"
                                          << "Filter" << false << "Urutkan" << true;
    }
    void chipLabels() {
        QFETCH(QString, bahasa);
        QFETCH(QString, dari);
        QFETCH(bool, pinjam);
        QFETCH(QString, urut);
        QFETCH(QString, filterLabel);
        QFETCH(bool, filterActive);
        QFETCH(QString, sortLabel);
        QFETCH(bool, sortActive);
        filter->setTahunMin(dari);
        // An empty column means that no language is set; passing it on would count as a filter and
        // change the label.
        if (!bahasa.isEmpty())
            filter->setBahasaId(bahasa);
        filter->setBisaDipinjam(pinjam);
        filter->setUrut(urut);
        // A fresh bar, so that the years count as it is drawn.
        QQuickItem* filterChip = findItem(stage, "filterChip");
        QQuickItem* sortChip = findItem(stage, "sortChip");
        // Setting a year sends no filterChanged, so in rows with neither language nor switch the
        // signal is sent by hand. Without it the "years only" chip would not pick up the count of
        // 1.
        if (bahasa.isEmpty() && !pinjam)
            QMetaObject::invokeMethod(filter, "filterChanged");
        QCOMPARE(chipLabel(filterChip), filterLabel);
        QCOMPARE(chipActive(filterChip), filterActive);
        QCOMPARE(chipLabel(sortChip), sortLabel);
        QCOMPARE(chipActive(sortChip), sortActive);
    }

    void firstFilterTapLoadsLanguagesOnce() {
        QQuickItem* chip = findItem(stage, "filterChip");
        // The click goes to the window, so a point inside the chip is first converted to scene
        // coordinates.
        QTest::mouseClick(fixture->window(), Qt::LeftButton, {},
                          chip->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_VERIFY(isOpen("filterSheet"));
        QCOMPARE(languageRequests, 1);
        // The failed load leaves "Semua bahasa" alone.
        auto* choice = qobject_cast<QQuickItem*>(findIn(sheet("filterSheet"), "bahasaChoice"));
        QVERIFY(choice);
        QCOMPARE(choice->property("count").toInt(), 1);
        QCOMPARE(choice->property("currentText").toString(), QStringLiteral("Semua bahasa"));
        // Closing the sheet directly bypasses its apply and reset buttons, so the applied count
        // must stay at 0.
        QMetaObject::invokeMethod(sheet("filterSheet"), "close");
        QTRY_VERIFY(!isOpen("filterSheet"));
        QTest::mouseClick(fixture->window(), Qt::LeftButton, {},
                          chip->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_VERIFY(isOpen("filterSheet"));
        // Still 1 although the first request failed: a failure is not tried again when the sheet
        // is reopened.
        QCOMPARE(languageRequests, 1);
        // Dismissed, not applied.
        QCOMPARE(applied(), 0);
    }

    void yearFieldRule() {
        QMetaObject::invokeMethod(bar(), "openFilterSheet");
        QTRY_VERIFY(isOpen("filterSheet"));
        auto* dari = qobject_cast<QQuickItem*>(findIn(sheet("filterSheet"), "tahunDari"));
        QVERIFY(dari);
        dari->forceActiveFocus();
        // Taken from the clock because the field's upper limit moves with the current year. In
        // 2031 the keys would be 2, 0, x, 3, 1 and the field would hold 2031.
        const QString year = QString::number(QDate::currentDate().year());
        // The current year goes in digit by digit; letters are dropped on the way.
        for (const QChar c : QString(year.left(2) + u'x' + year.mid(2)))
            QTest::keyClick(fixture->window(), c.toLatin1());
        QCOMPARE(dari->property("text").toString(), year);
        // The filter follows the field while typing, before anything is applied.
        QCOMPARE(filter->tahunMin(), year);
        // Next year cannot be typed: the last digit is refused.
        const QString next = QString::number(QDate::currentDate().year() + 1);
        dari->setProperty("text", QString());
        QMetaObject::invokeMethod(dari, "clear");
        for (const QChar c : next)
            QTest::keyClick(fixture->window(), c.toLatin1());
        QCOMPARE(dari->property("text").toString(), next.left(3));
        // The count shows the years when the chip is drawn again.
        QMetaObject::invokeMethod(filter, "filterChanged");
        QCOMPARE(chipLabel(findItem(stage, "filterChip")), QStringLiteral("Filter (1)"));
    }

    void applyAndResetCallOnce() {
        filter->setUrut(QStringLiteral("terpopuler"));
        filter->setBahasaId(QStringLiteral("1"));
        filter->setTahunMax(QStringLiteral("2000"));
        QMetaObject::invokeMethod(bar(), "openFilterSheet");
        QTRY_VERIFY(isOpen("filterSheet"));
        auto* toggle = qobject_cast<QQuickItem*>(findIn(sheet("filterSheet"), "bisaDipinjam"));
        QVERIFY(toggle);
        // Calling toggle() from code changes the checked state, but the control sends toggled only
        // for a user's action. The signal is therefore sent separately, so that the sheet's
        // handler passes the change to the filter.
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        QVERIFY(filter->bisaDipinjam());

        auto* terapkan = qobject_cast<QQuickItem*>(findIn(sheet("filterSheet"), "terapkan"));
        QVERIFY(terapkan);
        // Sends the button's signal directly, which runs its handler without depending on where
        // the button lies in the sheet.
        QMetaObject::invokeMethod(terapkan, "clicked");
        QTRY_VERIFY(!isOpen("filterSheet"));
        QCOMPARE(applied(), 1);

        QMetaObject::invokeMethod(bar(), "openFilterSheet");
        QTRY_VERIFY(isOpen("filterSheet"));
        QMetaObject::invokeMethod(findIn(sheet("filterSheet"), "reset"), "clicked");
        QTRY_VERIFY(!isOpen("filterSheet"));
        // Reset also applies and closes, so the count goes from 1 to 2 without a further press of
        // the apply button.
        QCOMPARE(applied(), 2);
        QVERIFY(!filter->adaFilter());
        // The sort order is not one of the filters and so survives the reset.
        QCOMPARE(filter->urut(), QStringLiteral("terpopuler"));
    }

    void sortChoice() {
        QMetaObject::invokeMethod(bar(), "openSortSheet");
        QTRY_VERIFY(isOpen("sortSheet"));
        QList<QQuickItem*> rows;
        // Follows visual children, which need not be QObject children of the sheet. The class name
        // is matched in part, since QML types can carry generated additions to their names.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (QByteArray(item->metaObject()->className()).contains("RadioButton"))
                rows << item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        // The walk starts at the content item because the sheet is a popup, not itself an item
        // with visual children.
        walk(sheet("sortSheet")->property("contentItem").value<QQuickItem*>());
        QCOMPARE(rows.size(), 3);
        // The row already chosen: nothing happens, the menu stays.
        QMetaObject::invokeMethod(rows.at(0), "clicked");
        quietPeriod(50); // the menu stays
        QVERIFY(isOpen("sortSheet"));
        QCOMPARE(applied(), 0);
        // The second row is "terbaru". Choosing it sets the sort order within the click itself, so
        // the filter is checked without waiting; only the closing of the sheet is polled for.
        QMetaObject::invokeMethod(rows.at(1), "clicked");
        QCOMPARE(filter->urut(), QStringLiteral("terbaru"));
        QTRY_VERIFY(!isOpen("sortSheet"));
        QCOMPARE(applied(), 1);
        QCOMPARE(chipLabel(findItem(stage, "sortChip")), QStringLiteral("Terbaru"));
    }
};

QTEST_MAIN(TstKatalogFilterBar)
#include "tst_katalog_filter_bar.moc"
