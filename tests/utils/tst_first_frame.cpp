/*
 * Checks the gate that puts work off until the first frame: callbacks given to then() and
 * coroutines awaiting shown() wait in one queue until release() is called or the limit given to
 * hold() runs out. With nothing held, both go on at once. The gate is shared by the whole process,
 * so cleanup opens it after each test.
 */
#include "utils/detached_task.h"
#include "utils/first_frame.h"

#include <QTest>

#include <QCoro/QCoroTask>

#include <memory>

using namespace velmora;

namespace {

// Writes only after the wait, so the place of "shown" in the log tells when the coroutine went on.
// The log must outlive it.
QCoro::Task<> noteWhenShown(QStringList* log) {
    co_await FirstFrame::shown();
    log->append(QStringLiteral("shown"));
}

} // namespace

class TstFirstFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { FirstFrame::release(); }

    void nothingHeldRunsAtOnce() {
        QStringList log;
        QObject context;
        FirstFrame::then(&context, [&log] { log.append(QStringLiteral("work")); });
        startDetached(noteWhenShown(&log), "Waiting for the first frame");
        QCOMPARE(log, (QStringList{"work", "shown"}));
    }

    void heldWorkRunsOnReleaseInOrder() {
        FirstFrame::hold(std::chrono::minutes(1));
        QVERIFY(FirstFrame::held());
        QStringList log;
        QObject context;
        FirstFrame::then(&context, [&log] { log.append(QStringLiteral("first")); });
        startDetached(noteWhenShown(&log), "Waiting for the first frame");
        FirstFrame::then(&context, [&log] { log.append(QStringLiteral("second")); });
        QCoreApplication::processEvents();
        QVERIFY(log.isEmpty());

        FirstFrame::release();
        QVERIFY(!FirstFrame::held());
        // Checked without running the event loop: release() itself resumes the coroutine, in its
        // turn between the two callbacks.
        QCOMPARE(log, (QStringList{"first", "shown", "second"}));
        FirstFrame::release(); // once only
        QCOMPARE(log.size(), 3);
    }

    void workOfAGoneContextIsDropped() {
        FirstFrame::hold(std::chrono::minutes(1));
        bool ran = false;
        auto context = std::make_unique<QObject>();
        FirstFrame::then(context.get(), [&ran] { ran = true; });
        context.reset();
        FirstFrame::release();
        QVERIFY(!ran);
    }

    // A window that never draws keeps nothing waiting for ever.
    void heldWorkGoesAtTheLatestAfterTheLimit() {
        FirstFrame::hold(std::chrono::milliseconds(50));
        bool ran = false;
        QObject context;
        FirstFrame::then(&context, [&ran] { ran = true; });
        QVERIFY(!ran);
        // The limit needs a running event loop, which this wait provides.
        QTRY_VERIFY(ran);
        QVERIFY(!FirstFrame::held());
    }
};

QTEST_GUILESS_MAIN(TstFirstFrame)
#include "tst_first_frame.moc"
