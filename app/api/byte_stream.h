#pragma once

#include "api/delete_later.h"
#include "velmora_app.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class ReplyWatch;

// The body of an answer, read piece by piece as it arrives. The network layer reads ahead at
// most a bounded buffer, so a slow reader holds back the sender instead of filling memory.
// Dropping the stream aborts the transfer.
class VELMORA_APP_EXPORT ByteStream {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;

    ByteStream(std::unique_ptr<ReplyWatch, DeleteLater> watch, qint64 total);
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // The next piece of the body, or nullopt at its end (see completed()).
    QCoro::Task<std::optional<QByteArray>> next();
    // The rest of the body at once (error bodies).
    QCoro::Task<QByteArray> readAll();

    // True once the end was reached and is known to be the body's end: the length matched, or a
    // chunked body ended with its last chunk. A body that merely stopped when the connection
    // closed cannot be told from a broken transfer, so it is not complete.
    bool completed() const { return m_ended && !m_failed; }
    bool failed() const { return m_failed; }
    qint64 received() const { return m_received; }
    qint64 total() const { return m_total; } // "content-length", or -1
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    void abort();

private:
    std::unique_ptr<ReplyWatch, DeleteLater> m_watch;
    qint64 m_total = -1;
    qint64 m_received = 0;
    bool m_chunked = false;
    bool m_ended = false;
    bool m_failed = false;
    Progress m_progress;
};
