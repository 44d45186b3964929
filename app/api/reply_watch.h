#pragma once

#include "api/cancel_token.h"
#include "api/delete_later.h"

#include <QCoro/QCoroTask>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>

// Watches one network reply: owns it, aborts it when no data moved for the time-out or when its
// cancel token fires, and lets coroutines wait for its headers, data or end.
class ReplyWatch : public QObject {
    Q_OBJECT
public:
    ReplyWatch(QNetworkReply* reply, std::chrono::milliseconds connectTimeout,
               std::chrono::milliseconds receiveTimeout, std::shared_ptr<CancelState> cancel);
    ~ReplyWatch() override;

    QNetworkReply* reply() const { return m_reply; }
    bool timedOut() const { return m_timedOut; }
    bool cancelled() const { return m_cancelled; }
    bool headersArrived() const;
    bool isFinished() const { return !m_reply || m_reply->isFinished(); }

    // The body passed the cap of its access manager: that end, not a broken transfer.
    bool overLimit() const;

    // The inactivity timer runs only while armed.
    void arm();
    void disarm() { m_timer.stop(); }

    QCoro::Task<> waitForFinished();
    QCoro::Task<> waitForHeaders(); // or the end
    QCoro::Task<> waitForData();    // bytes to read, or the end

    void abort();

Q_SIGNALS:
    void wake();

private:
    void onActivity();

    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    std::chrono::milliseconds m_receiveTimeout;
    std::shared_ptr<CancelState> m_cancel;
    bool m_timedOut = false;
    bool m_cancelled = false;
};

// A failure of the transfer itself (connection, proxy, a broken HTTP stream), as opposed to an
// error status that came with a complete answer (Qt files a 400 under "protocol" errors too).
inline bool isTransportError(QNetworkReply::NetworkError e) {
    return (e > QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied) ||
           e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure;
}

using ReplyWatchPtr = std::unique_ptr<ReplyWatch, DeleteLater>;
