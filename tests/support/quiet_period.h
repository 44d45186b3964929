#pragma once

// The one fixed wait tests keep: a case that checks something does NOT happen (a debounce that
// has not fired, no second request, a notice that stays) lets the event loop run this long first.
// Everything else waits for the thing that should happen (QTRY_*, QTest::qWaitFor, a signal).

#include <QTest>

inline void quietPeriod(int ms) {
    QTest::qWait(ms);
}
