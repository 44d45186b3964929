/*
 * Turns the signals of one network reply into a single wake signal that the waiting coroutines
 * sleep on. A wait tests its condition, awaits wake and tests again, since activity of another
 * kind wakes it too. The same signals drive one timer, which starts with the connect time-out and
 * moves to the receive time-out at the first activity. Time-out and cancel set their flag and call
 * abort(); the waits end when the reply finishes.
 */
#include "api/reply_watch.h"

#include "api/capped_network_access.h"
#include "utils/signal_awaiter.h"

ReplyWatch::ReplyWatch(QNetworkReply* reply, std::chrono::milliseconds connectTimeout,
                       std::chrono::milliseconds receiveTimeout,
                       std::shared_ptr<CancelState> cancel)
    : m_reply(reply), m_receiveTimeout(receiveTimeout), m_cancel(std::move(cancel)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(connectTimeout);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The flag is set before abort(), which can emit finished at once: a woken waiter must
        // already see the reason.
        m_timedOut = true;
        abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::onActivity);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::onActivity);
    // Sent bytes count as activity, so an upload moves to the receive time-out before any answer;
    // a report of 0 bytes leaves the connect time-out running.
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0)
            onActivity();
    });
    connect(reply, &QNetworkReply::finished, this, [this] {
        m_timer.stop();
        Q_EMIT wake();
    });
    if (m_cancel) {
        connect(m_cancel.get(), &CancelState::cancelRequested, this, [this] {
            m_cancelled = true;
            abort();
        });
    }
    arm();
}

ReplyWatch::~ReplyWatch() {
    if (m_reply) {
        // Disconnecting comes first, or the finished signal of abort() would reach this
        // half-destroyed object.
        m_reply->disconnect(this);
        abort();
        m_reply->deleteLater();
    }
}

bool ReplyWatch::overLimit() const {
    return CappedNetworkAccess::overLimit(m_reply);
}

bool ReplyWatch::headersArrived() const {
    return m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

void ReplyWatch::arm() {
    if (!isFinished())
        m_timer.start();
}

void ReplyWatch::onActivity() {
    // After the first byte of the answer the receive time-out applies.
    m_timer.setInterval(m_receiveTimeout);
    // A stopped timer stays stopped, so data arriving after disarm() does not arm it again.
    if (m_timer.isActive())
        m_timer.start();
    Q_EMIT wake();
}

void ReplyWatch::abort() {
    // A reply that already failed (an error status) ends when it is deleted; aborting it again
    // makes Qt complain.
    if (m_reply && !m_reply->isFinished() && m_reply->error() == QNetworkReply::NoError)
        m_reply->abort();
}

QCoro::Task<> ReplyWatch::waitForFinished() {
    while (!isFinished())
        co_await nextSignal(this, &ReplyWatch::wake);
}

QCoro::Task<> ReplyWatch::waitForHeaders() {
    while (!isFinished() && !headersArrived())
        co_await nextSignal(this, &ReplyWatch::wake);
}

QCoro::Task<> ReplyWatch::waitForData() {
    // isFinished() is also true for a reply that is gone, so it must be tested before m_reply is
    // used.
    while (!isFinished() && m_reply->bytesAvailable() == 0)
        co_await nextSignal(this, &ReplyWatch::wake);
}
