// The two helpers every screen controller leans on: the notifying setter and the wait that
// gives up when its controller is gone.

#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"
#include "utils/worker.h"
#include "wait_task.h"

#include <QCoro/QCoroTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

class Holder : public QObject {
    Q_OBJECT
public:
    QString name;
    int derived = 0;
    void setName(const QString& v) {
        if (setIfChanged(this, name, v, &Holder::nameChanged))
            ++derived;
    }
Q_SIGNALS:
    void nameChanged();
};

QCoro::Task<int> answerLater(int value) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10ms);
    co_await timer;
    co_return value;
}

QCoro::Task<> pauseLater() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10ms);
    co_await timer;
}

} // namespace

class TstControllerHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setterNotifiesOnlyOnChange() {
        Holder holder;
        QSignalSpy spy(&holder, &Holder::nameChanged);
        holder.setName(QStringLiteral("a"));
        holder.setName(QStringLiteral("a"));
        holder.setName(QStringLiteral("b"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(holder.derived, 2);
        QCOMPARE(holder.name, QStringLiteral("b"));
    }

    // The result arrives only while the context lives; a context deleted during the wait makes
    // the caller stop instead of touching freed state.
    void resultOnlyWhileAlive_data() {
        QTest::addColumn<bool>("deleteDuringWait");
        QTest::newRow("alive") << false;
        QTest::newRow("deleted") << true;
    }
    void resultOnlyWhileAlive() {
        QFETCH(bool, deleteDuringWait);
        auto context = std::make_unique<QObject>();
        if (deleteDuringWait)
            QTimer::singleShot(0, [&context] { context.reset(); });
        int dropped = -1;
        const std::optional<int> value = waitTask(
            whileAlive(context.get(), answerLater(42), [&dropped](int&& v) { dropped = v; }));
        QCOMPARE(value.has_value(), !deleteDuringWait);
        if (value)
            QCOMPARE(*value, 42);
        // What the context no longer takes goes to the caller's drop, and only that.
        QCOMPARE(dropped, deleteDuringWait ? 42 : -1);

        auto other = std::make_unique<QObject>();
        if (deleteDuringWait)
            QTimer::singleShot(0, [&other] { other.reset(); });
        QCOMPARE(waitTask(whileAlive(other.get(), pauseLater())), !deleteDuringWait);
    }

    // A worker's result comes back moved, not copied: its caller is the only owner, so what it
    // drops or hands to a worker is not kept by Qt and freed later on this thread. The work
    // waits until the caller is suspended: a copy left with Qt stays only on that road (a result
    // ready before the wait is taken at once and its future dropped with the expression).
    void workerResultHasOneOwner() {
        QSemaphore gate;
        auto take = [](QSemaphore* held) -> QCoro::Task<long> {
            const std::shared_ptr<int> value = co_await onWorker([held] {
                held->acquire();
                return std::make_shared<int>(7);
            });
            co_return value.use_count();
        };
        QCoro::Task<long> taking = take(&gate); // runs up to its wait for the worker
        gate.release();
        QCOMPARE(waitTask(std::move(taking)), 1L);
    }

    // A task started without waiting is held until it ends, whether it ends well or throws.
    void detachedTaskIsHeldUntilItEnds_data() {
        QTest::addColumn<bool>("throws");
        QTest::newRow("ends") << false;
        QTest::newRow("throws") << true;
    }
    void detachedTaskIsHeldUntilItEnds() {
        QFETCH(bool, throws);
        const std::size_t before = PendingTasks::count();
        bool ended = false;
        auto work = [](bool fail, bool* done) -> QCoro::Task<> {
            co_await QCoro::sleepFor(1ms);
            *done = true;
            if (fail)
                throw std::runtime_error("refused");
        };
        startDetached(work(throws, &ended), "Test task");
        QCOMPARE(PendingTasks::count(), before + 1);
        QTRY_VERIFY(ended);
        QTRY_COMPARE(PendingTasks::count(), before);
    }

    // A task whose owner drops it (QML with a route's promise) is held while it waits, and one
    // that is awaited still hands back its value.
    void trackedTaskIsHeldUntilItEnds() {
        const std::size_t before = PendingTasks::count();
        auto work = []() -> QCoro::Task<int> {
            co_await QCoro::sleepFor(1ms);
            co_return 7;
        };
        {
            auto dropped = tracked(work());
            QCOMPARE(PendingTasks::count(), before + 1);
        }
        QTRY_COMPARE(PendingTasks::count(), before);
        QCOMPARE(waitTask(tracked(work())), 7);
        QCOMPARE(PendingTasks::count(), before);
    }
};

QTEST_GUILESS_MAIN(TstControllerHelpers)
#include "tst_controller_helpers.moc"
