/*
 * Checks both ends of the screen guard's channel: ScreenGuard on the app side and SecureWindowHost
 * on the window side. Each test makes its own ChannelMessenger, so no handler carries over from
 * one test to the next. Some tests put one end on the messenger and play the other with a
 * hand-made call or handler; one joins the two real ends. Calls are coroutine tasks, which
 * waitTask runs to their end before the results are compared. The last test is apart from the
 * channel and checks the main window's size and place.
 */
#include "wait_task.h"

#include "main_window.h"
#include "platform/screen_guard.h"
#include "secure_window_host.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace velmora;

namespace {

// The side given to send() is the one that receives: a call sent to App reaches the guard, one
// sent to Host reaches whatever handler is set there.
const ChannelMessenger::Side App = ChannelMessenger::Side::App;
const ChannelMessenger::Side Host = ChannelMessenger::Side::Host;

// Plays the window side: the call lands at the ScreenGuard under test.
QCoro::Task<QVariant> hostCall(ChannelMessenger& messenger, QString method,
                               QVariant arguments = {}) {
    return messenger.send(App, ScreenGuard::channelName(), std::move(method), std::move(arguments));
}

// Plays the app side: the call lands at the SecureWindowHost under test.
QCoro::Task<QVariant> appCall(ChannelMessenger& messenger, QString method,
                              QVariant arguments = {}) {
    return messenger.send(Host, ScreenGuard::channelName(), std::move(method),
                          std::move(arguments));
}

} // namespace

class TstScreenGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void guardSendsSecureWithTheFlag() {
        ChannelMessenger messenger;
        QList<QPair<QString, QVariant>> received;
        messenger.setHandler(Host, ScreenGuard::channelName(),
                             [&received](QString method, QVariant arguments) {
                                 received.append({method, arguments});
                                 // The recording is done by a plain lambda before it returns. The
                                 // inner coroutine captures nothing, so its frame doesn't depend
                                 // on a lambda that may be gone.
                                 return QCoro::Task<QVariant>(
                                     []() -> QCoro::Task<QVariant> { co_return QVariant(); }());
                             });
        ScreenGuard guard(messenger);
        waitTask(guard.enable());
        waitTask(guard.disable());
        QCOMPARE(received.size(), 2);
        QCOMPARE(received[0].first, QStringLiteral("secure"));
        QCOMPARE(received[0].second, QVariant(QVariantMap{{"isSecure", true}}));
        // Variants of different numeric types can compare equal, such as true and 1, so the type
        // is checked apart from the value.
        QCOMPARE(received[0].second.toMap().value("isSecure").metaType().id(), QMetaType::Bool);
        QCOMPARE(received[1].second, QVariant(QVariantMap{{"isSecure", false}}));
    }

    void missingHostIsIgnoredOtherFailuresAreNot() {
        ChannelMessenger messenger;
        ScreenGuard guard(messenger);
        waitTask(guard.enable()); // nobody answers the channel: no failure
        waitTask(guard.disable());

        // With a handler present that fails, the guard must pass the error on. It swallows the
        // absence of a host, not a host's own failure.
        messenger.setHandler(
            Host, ScreenGuard::channelName(), [](QString, QVariant) -> QCoro::Task<QVariant> {
                throw MethodCallError(MethodCallError::Kind::Platform, "window gone wrong");
            });
        QVERIFY_THROWS_EXCEPTION(MethodCallError, waitTask(guard.enable()));
    }

    void hostEventsBecomeCaptureEvents_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("event");
        QTest::newRow("recording true")
            << "onScreenRecordingChanged" << QVariant(true) << int(ScreenGuard::RecordingStarted);
        QTest::newRow("recording false")
            << "onScreenRecordingChanged" << QVariant(false) << int(ScreenGuard::RecordingStopped);
        QTest::newRow("recording without argument")
            << "onScreenRecordingChanged" << QVariant() << int(ScreenGuard::RecordingStopped);
        // QVariant("true").toBool() would give true, so this row holds the guard to a real bool: a
        // text counts as not recording.
        QTest::newRow("recording with a text")
            << "onScreenRecordingChanged" << QVariant("true") << int(ScreenGuard::RecordingStopped);
        QTest::newRow("screenshot")
            << "onScreenshotTaken" << QVariant() << int(ScreenGuard::ScreenshotTaken);
    }

    void hostEventsBecomeCaptureEvents() {
        QFETCH(QString, method);
        QFETCH(QVariant, argument);
        QFETCH(int, event);
        ChannelMessenger messenger;
        ScreenGuard guard(messenger);
        QSignalSpy events(&guard, &ScreenGuard::events);
        // An event has no answer, so the call ends with an invalid variant.
        QVERIFY(!waitTask(hostCall(messenger, method, argument)).isValid());
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).value<ScreenGuard::CaptureEvent>(),
                 ScreenGuard::CaptureEvent(event));
    }

    void unknownHostMethodIsNotImplemented() {
        ChannelMessenger messenger;
        ScreenGuard guard(messenger);
        QSignalSpy events(&guard, &ScreenGuard::events);
        // Caught by hand rather than with the macro, because the error's kind and text are
        // compared too.
        try {
            waitTask(hostCall(messenger, "onSomethingElse"));
            QFAIL("no failure");
        } catch (const MethodCallError& e) {
            QCOMPARE(e.kind(), MethodCallError::Kind::NotImplemented);
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("notImplemented"));
        }
        QCOMPARE(events.count(), 0);
    }

    void hostKeepsTheWindowState_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("secure");
        QTest::newRow("true") << QVariant(QVariantMap{{"isSecure", true}}) << true;
        QTest::newRow("false") << QVariant(QVariantMap{{"isSecure", false}}) << false;
        QTest::newRow("empty map") << QVariant(QVariantMap{}) << false;
        QTest::newRow("no argument") << QVariant() << false;
        // The text "true" and the number 1 below would both convert to true. Expecting false shows
        // that a real bool is required.
        QTest::newRow("text true") << QVariant(QVariantMap{{"isSecure", "true"}}) << false;
        QTest::newRow("number 1") << QVariant(QVariantMap{{"isSecure", 1}}) << false;
        QTest::newRow("not a map") << QVariant(true) << false;
    }

    void hostKeepsTheWindowState() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, secure);
        ChannelMessenger messenger;
        QWindow window;
        SecureWindowHost host(window, messenger);
        // The window is made secure first. Otherwise the rows that expect false would also pass if
        // the host ignored the call and kept its starting state.
        waitTask(appCall(messenger, "secure", QVariantMap{{"isSecure", true}}));
        QVERIFY(!waitTask(appCall(messenger, "secure", arguments)).isValid());
        QCOMPARE(host.isSecure(), secure);
        const QVariant answer = waitTask(appCall(messenger, "isSecure"));
        QCOMPARE(answer.metaType().id(), QMetaType::Bool);
        QCOMPARE(answer.toBool(), secure);
    }

    void hostAnswersOtherMethodsAsNotImplementedAndNothingOnceTheWindowIsGone() {
        ChannelMessenger messenger;
        auto window = std::make_unique<QWindow>();
        SecureWindowHost host(*window, messenger);
        // One letter short of a known method: names must match exactly, and a failed call leaves
        // the state as it was.
        QVERIFY_THROWS_EXCEPTION(MethodCallError, waitTask(appCall(messenger, "isSecur")));
        QVERIFY(!host.isSecure());
        // The host outlives its window here. From now on it answers with an invalid variant, even
        // to a name that it refused with an error while the window lived.
        window.reset();
        QVERIFY(!waitTask(appCall(messenger, "isSecure")).isValid());
        QVERIFY(!waitTask(appCall(messenger, "nonsense")).isValid());
    }

    void guardAndHostTogetherKeepTheOrderOfRequests() {
        ChannelMessenger messenger;
        QWindow window;
        SecureWindowHost host(window, messenger);
        ScreenGuard guard(messenger);
        // Both requests are started before either is awaited. If the second could overtake the
        // first, the window would end up secure.
        auto on = guard.enable();
        auto off = guard.disable(); // sent at once after: the window ends capturable
        waitTask(std::move(on));
        waitTask(std::move(off));
        QVERIFY(!host.isSecure());
        // A later enable must still work, so the earlier false wasn't just a host that takes no
        // calls.
        waitTask(guard.enable());
        QVERIFY(host.isSecure());
    }

    void mainWindowIsSetUpCentred() {
        QWindow window;
        setUpMainWindow(window);
        QCOMPARE(window.title(), QStringLiteral("Velmora"));
        QCOMPARE(window.minimumSize(), QSize(400, 640));
        QCOMPARE(window.size(), QSize(1280, 800));
        // The available geometry leaves out areas such as a task bar, so the window is centred in
        // the usable part of the screen.
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(QRect(window.position(), window.size()).center(), available.center());
    }
};

QTEST_MAIN(TstScreenGuard)
#include "tst_screen_guard.moc"
