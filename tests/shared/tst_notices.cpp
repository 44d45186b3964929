#include "accessible_nodes.h"
#include "gallery_fixture.h"
#include "quiet_period.h"
#include "screen_reader.h"
#include "utils/notices.h"
#include "utils/notifier.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {
// Records, in order, what the notifier did: "show:<message>" when a notice appears and "hide"
// when the shown one starts to close.
struct Trace {
    QStringList events;
    QMetaObject::Connection shown;
    explicit Trace(Notifier* n) {
        shown = QObject::connect(n, &Notifier::shownChanged, [this, n] {
            events << (n->isShown() ? QStringLiteral("show:") + n->message()
                                    : QStringLiteral("hide"));
        });
    }
    ~Trace() { QObject::disconnect(shown); }
};

// Each case's window (the host) is gone by now: without a host a dismissed notice closes at once.
void clear(Notifier* n) {
    n->dismiss();
    QTRY_VERIFY(!n->isShown());
}

// The shown notifications in the window's tree, by what a screen reader reads of them.
QStringList shownNotifications(QWindow* window) {
    QStringList found;
    for (QAccessibleInterface* node :
         accessibleNodes(QAccessible::queryAccessibleInterface(window))) {
        if (node->role() == QAccessible::Notification && !node->state().invisible)
            found.append(node->text(QAccessible::Name));
    }
    return found;
}

void showNotice(int kind, const QString& message, const QString& title) {
    switch (kind) {
    case 0:
        showSnackbarSukses(message);
        break;
    case 1:
        showSnackbarGagal(message, title);
        break;
    case 2:
        showSnackbarGagal(message);
        break;
    default:
        showToast();
        break;
    }
}

// How far the stage's notice has slid in: 0 out of sight, 1 in place.
qreal reveal(QQuickItem* stage) {
    for (QQuickItem* child : stage->childItems()) {
        if (auto* notice = child->property("notice").value<QObject*>())
            return notice->property("reveal").toReal();
    }
    return -1;
}
} // namespace

class TstNotices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { clear(Notifier::instance()); }

    void kindsOfNotice_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("placement");
        QTest::addColumn<int>("durationMs");
        QTest::newRow("success") << 0 << ""
                                 << "Berhasil disimpan" << int(Notifier::Placement::Top) << 5000;
        QTest::newRow("service failure")
            << 1 << "Error 422"
            << "Kode tidak valid" << int(Notifier::Placement::Top) << 5000;
        QTest::newRow("connection failure")
            << 2 << ""
            << "Terjadi kesalahan koneksi" << int(Notifier::Placement::Top) << 5000;
        QTest::newRow("exit hint")
            << 3 << ""
            << "Tekan sekali lagi untuk keluar" << int(Notifier::Placement::Bottom) << 2000;
    }
    void kindsOfNotice() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(int, placement);
        QFETCH(int, durationMs);
        Notifier* n = Notifier::instance();
        showNotice(kind, message, title);
        QTRY_VERIFY(n->isShown());
        QCOMPARE(n->title(), title);
        QCOMPARE(n->message(), message);
        QCOMPARE(int(n->placement()), placement);
        QCOMPARE(n->durationMs(), durationMs);
        // No themed view exists: the neutral colour stands in.
        QCOMPARE(n->background(), QColor::fromRgba(Notifier::noContextColor));
    }

    // Each kind of notice is spoken as it slides in: a notification node that becomes showing
    // already named with its title and message (Orca 43 speaks an alert only when it takes the
    // focus, and never a name given afterwards); it leaves the tree once it has slid away.
    void noticeIsSpokenWhenShown_data() { kindsOfNotice_data(); }
    void noticeIsSpokenWhenShown() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        ScreenReader reader;
        QmlFixture fixture;
        QVERIFY(fixture.load(QStringLiteral("NoticeStage.qml"), {400, 700}));
        QVERIFY(shownNotifications(fixture.window()).isEmpty());
        ScreenReader::notificationsShown().clear();
        showNotice(kind, message, title);
        QTRY_COMPARE(ScreenReader::notificationsShown().size(), 1);
        const QString spoken = ScreenReader::notificationsShown().constFirst();
        QVERIFY2(spoken.contains(message), qPrintable(spoken));
        QVERIFY2(spoken.contains(title), qPrintable(spoken));
        QCOMPARE(shownNotifications(fixture.window()), QStringList{spoken});
        Notifier::instance()->dismiss();
        QTRY_VERIFY(shownNotifications(fixture.window()).isEmpty());
        QCOMPARE(ScreenReader::notificationsShown().size(), 1);
        QAccessible::setActive(false);
    }

    // The error box above a form is spoken each time a failure shows in it, with its text, in
    // whatever order its page shows the box and sets the text.
    void errorBoxIsSpokenWhenShown_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("spoken");
        const QString saved = QStringLiteral("Gagal menyimpan profil");
        const QString other = QStringLiteral("Terjadi kesalahan koneksi");
        QTest::newRow("text, then shown")
            << QStringList{QStringLiteral("text:") + saved, QStringLiteral("show")}
            << QStringList{saved};
        QTest::newRow("shown, then text")
            << QStringList{QStringLiteral("show"), QStringLiteral("text:") + saved}
            << QStringList{saved};
        QTest::newRow("new text while shown")
            << QStringList{QStringLiteral("text:") + saved, QStringLiteral("show"),
                           QStringLiteral("text:") + other}
            << QStringList{saved, other};
        QTest::newRow("hidden and shown again")
            << QStringList{QStringLiteral("text:") + saved, QStringLiteral("show"),
                           QStringLiteral("hide"), QStringLiteral("show")}
            << QStringList{saved, saved};
        QTest::newRow("emptied while shown")
            << QStringList{QStringLiteral("text:") + saved, QStringLiteral("show"),
                           QStringLiteral("text:")}
            << QStringList{saved};
    }
    void errorBoxIsSpokenWhenShown() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, spoken);
        ScreenReader reader;
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("NoticeStage.qml"), {400, 700});
        QVERIFY(stage);
        auto* box = stage->property("errorBox").value<QQuickItem*>();
        QVERIFY(box);
        ScreenReader::notificationsShown().clear();
        for (const QString& step : std::as_const(steps)) {
            if (step.startsWith(QLatin1String("text:")))
                box->setProperty("text", step.mid(5));
            else
                box->setVisible(step == QLatin1String("show"));
        }
        QCOMPARE(ScreenReader::notificationsShown(), spoken);
        const QString last = box->property("text").toString();
        QCOMPARE(shownNotifications(fixture.window()),
                 box->isVisible() && !last.isEmpty() ? QStringList{last} : QStringList{});
        QVERIFY2(fixture.warnings().isEmpty(), qPrintable(fixture.warnings().join(u'\n')));
        QAccessible::setActive(false);
    }

    void toastEndsByItself() {
        Notifier* n = Notifier::instance();
        showToast();
        QTRY_VERIFY(n->isShown());
        quietPeriod(1800); // the toast stays its 2 s
        QVERIFY(n->isShown());
        QTRY_VERIFY_WITH_TIMEOUT(!n->isShown(), 1000);
    }

    // With the host on screen the second notice waits until the first has slid away.
    void newNoticeClosesTheShownOneFirst() {
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("NoticeStage.qml"), {400, 700});
        QVERIFY2(stage, qPrintable(fixture.warnings().join(u'\n')));
        Notifier* n = Notifier::instance();
        QVERIFY(n->hasHost());
        Trace trace(n);
        QSignalSpy closed(n, &Notifier::closed);

        showSnackbarGagal(QStringLiteral("Pertama"), QStringLiteral("Error 500"));
        QTRY_COMPARE(trace.events, QStringList{QStringLiteral("show:Pertama")});
        QCOMPARE(n->background(), QColor(0xFFC0392B)); // danger role, light palette
        QTRY_COMPARE(reveal(stage), 1.0);

        showSnackbarGagal(QStringLiteral("Kedua"));
        QCOMPARE(trace.events.last(), QStringLiteral("hide"));
        // The slide-out takes 200 ms; the second notice is not there before it ends.
        quietPeriod(100); // half-way through the slide-out
        QCOMPARE(trace.events.size(), 2);
        QTRY_COMPARE(trace.events.size(), 3);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(trace.events.last(), QStringLiteral("show:Kedua"));
        QVERIFY(n->title().isEmpty());
        QVERIFY(fixture.warnings().isEmpty());
    }

    // Several notices asked for while one closes: only the latest is shown afterwards.
    void latestOfQuickNoticesWins() {
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("NoticeStage.qml"), {400, 700});
        QVERIFY(stage);
        Notifier* n = Notifier::instance();
        showSnackbarSukses(QStringLiteral("A"));
        QTRY_VERIFY(n->isShown());
        QTRY_COMPARE(reveal(stage), 1.0); // fully in view
        Trace trace(n);
        showSnackbarSukses(QStringLiteral("B"));
        showSnackbarGagal(QStringLiteral("C"));
        showToast();
        QTRY_COMPARE_WITH_TIMEOUT(
            trace.events,
            (QStringList{QStringLiteral("hide"),
                         QStringLiteral("show:Tekan sekali lagi untuk keluar")}),
            2000);
        quietPeriod(300); // nothing more is shown
        QCOMPARE(trace.events.size(), 2);
    }

    void themedColours() {
        QmlFixture fixture;
        QVERIFY(fixture.load(QStringLiteral("NoticeStage.qml"), {400, 700},
                             {{QStringLiteral("dark"), true}}));
        Notifier* n = Notifier::instance();
        showSnackbarSukses(QStringLiteral("Tersimpan"));
        QTRY_VERIFY(n->isShown());
        QCOMPARE(n->background(), QColor(0xFF2E9E63)); // success role, dark palette
        QCOMPARE(n->foreground(), QColor(0xFFFFFFFF));
        clear(n);
        showToast();
        QTRY_VERIFY(n->isShown());
        QCOMPARE(n->background(), QColor(0xFFFCFCFC)); // the palette inverted
        QCOMPARE(n->foreground(), QColor(0xFF161616));
    }
};

QTEST_MAIN(TstNotices)
#include "tst_notices.moc"
