#pragma once

// The book's screens opened on the host's window while the service answers badly: the detail
// with a null in every field, a 503 on the detail, a 503 on the book file. Beside each, the same
// answer fetched by a bare QNetworkAccessManager on the window's thread (and read by
// QJsonDocument), and the detail opened with the ordinary answer: what the page costs anyway.

#include "host_window.h"
#include "stall_meter.h"

#include <QByteArray>
#include <QList>

namespace bench {

// The body of a 503: what it is called in the figures, its bytes and their type.
struct ErrorBody {
    QByteArray name;
    QByteArray bytes;
    QByteArray contentType;
};

struct HostileCase {
    QByteArray name;
    QByteArray path;      // what the bare fetch asks for
    QByteArray outcome;   // what the screen showed when it settled
    Stalls stalls;        // the app's step
    Stalls bare;          // the bare fetch of the same answer
    bool settled = false; // the screen came to the outcome it should
};

// Each case `runs` times, in the order: the ordinary detail, the detail with nulls, the 503 on
// the detail, the 503 on the book file; the 503s once with each of `errorBodies`.
QList<HostileCase> measureHostileAnswers(ServiceThread& service, int runs,
                                         const QList<ErrorBody>& errorBodies, int limitMs);

} // namespace bench
