/*
 * Hands out a reply's body in pieces, arming the watch's time-out only around each wait, and
 * judges at the end whether the transfer was whole.
 */
#include "api/byte_stream.h"

#include "api/reply_watch.h"

namespace {
constexpr qint64 kMaxPiece = 256 * 1024;
}

ByteStream::ByteStream(std::unique_ptr<ReplyWatch, DeleteLater> watch, qint64 total)
    : m_watch(std::move(watch)), m_total(total) {
    if (QNetworkReply* reply = m_watch->reply())
        m_chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    // Headers are in: from here on the time-out runs only while the reader waits for data.
    m_watch->disarm();
}

ByteStream::~ByteStream() = default;

void ByteStream::abort() {
    if (m_watch)
        m_watch->abort();
}

QCoro::Task<std::optional<QByteArray>> ByteStream::next() {
    if (m_ended)
        co_return std::nullopt;
    QNetworkReply* reply = m_watch->reply();
    if (reply->bytesAvailable() == 0 && !reply->isFinished()) {
        m_watch->arm();
        co_await m_watch->waitForData();
        m_watch->disarm();
    }
    // Waiting bytes go out before the end is judged, so a reply that has already finished is still
    // drained.
    if (reply->bytesAvailable() > 0) {
        QByteArray piece = reply->read(kMaxPiece);
        m_received += piece.size();
        if (m_progress)
            m_progress(m_received, m_total);
        co_return piece;
    }
    m_ended = true;
    // A known total must match exactly: 900 bytes of 1000 fail. With total -1, only a chunked body
    // can pass.
    const bool endVerified = m_total >= 0 ? m_received == m_total : m_chunked;
    m_failed = m_watch->timedOut() || m_watch->cancelled() || isTransportError(reply->error()) ||
               !endVerified;
    co_return std::nullopt;
}

QCoro::Task<QByteArray> ByteStream::readAll() {
    QByteArray all;
    // A failed transfer still returns the bytes that arrived; completed() tells the difference.
    while (auto piece = co_await next())
        all += *piece;
    co_return all;
}
