#pragma once

// Until the app has asked the fake service all it asks: nothing in flight, and no new request
// while the event loop runs on (an answer often starts the next request).

#include "fake_service.h"
#include "quiet_period.h"

#include <QTest>

namespace journey {

inline bool serviceSettled(const FakeService& service, int rounds = 40) {
    for (int round = 0; round < rounds; ++round) {
        if (!QTest::qWaitFor([&service] { return service.inFlight() == 0; }, 5000))
            return false;
        const qsizetype asked = service.requests().size();
        quietPeriod(150);
        if (service.inFlight() == 0 && service.requests().size() == asked)
            return true;
    }
    return false;
}

} // namespace journey
