#include "api/capped_network_access.h"

#include "api/api_url.h"

#include <QDebug>
#include <QNetworkReply>

#include <atomic>
#include <utility>

namespace {

constexpr char kOverLimit[] = "bodyOverLimit";
constexpr char kLimitName[] = "bodyLimit";

std::atomic<qint64> g_largestHeldAtRefusal{0};

// Replies of the image views are refused on their own threads.
void noteRefusal(qint64 held) {
    qint64 largest = g_largestHeldAtRefusal.load();
    while (held > largest && !g_largestHeldAtRefusal.compare_exchange_weak(largest, held)) {
    }
}

// Aborts its reply once the body is known to pass the cap: by the declared length at the
// headers, or by the running total.
class BodyLimit : public QObject {
public:
    BodyLimit(QNetworkReply* reply, qint64 maxBytes, bool collect)
        : QObject(reply), m_reply(reply), m_maxBytes(maxBytes), m_collect(collect) {
        setObjectName(QLatin1String(kLimitName));
        // Qt's HTTP thread stops reading while this much waits unread. A body collected here is
        // drained as it arrives, so one read buffer does; a body left in the reply needs room
        // for all of it, and one byte more tells a longer one.
        reply->setReadBufferSize(collect ? CappedNetworkAccess::kStreamReadBuffer : maxBytes + 1);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            check(0);
            reserveDeclared();
        });
        // Progress comes at most every few hundred milliseconds; data as it arrives.
        connect(reply, &QNetworkReply::readyRead, this, [this] {
            if (m_collect && !m_reply->property(kOverLimit).toBool())
                drain();
            check(0);
        });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64) { check(received); });
        check(0);
    }

    // For a reply already under way: what Qt read ahead before this limit came is taken now.
    // Never at a reply's creation: a reply served from the disk cache would lose its body to the
    // manager's own reading and never finish.
    void takeWaiting() {
        if (m_reply->property(kOverLimit).toBool())
            return;
        reserveDeclared();
        drain();
        check(0);
    }

    QByteArray take() {
        drain();
        return std::exchange(m_body, {});
    }

private:
    // Moves what the reply holds to the end of the body with one copy. Room for a declared
    // length within the cap is taken once, at the headers: growing by doubling would copy the
    // whole body again each time, on the window's thread.
    void drain() {
        const qint64 available = m_reply->bytesAvailable();
        if (available <= 0)
            return;
        const qsizetype at = m_body.size();
        m_body.resize(at + available);
        const qint64 read = m_reply->read(m_body.data() + at, available);
        m_body.resize(at + qMax<qint64>(read, 0));
    }

    void reserveDeclared() {
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (m_collect && declared.isValid() && declared.toLongLong() <= m_maxBytes &&
            m_body.capacity() < declared.toLongLong())
            m_body.reserve(declared.toLongLong());
    }

    void check(qint64 received) {
        if (m_reply->isFinished() || m_reply->property(kOverLimit).toBool())
            return;
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 held = m_collect ? m_body.size() : m_reply->bytesAvailable();
        if ((declared.isValid() && declared.toLongLong() > m_maxBytes) || received > m_maxBytes ||
            held > m_maxBytes) {
            noteRefusal(held + (m_collect ? m_reply->bytesAvailable() : 0));
            m_reply->setProperty(kOverLimit, true);
            m_body = QByteArray();
            // Emptied first: aborted with its read buffer full, Qt's HTTP thread stays paused
            // and the manager's later requests never leave.
            m_reply->readAll();
            m_reply->abort();
        }
    }

    QNetworkReply* m_reply;
    qint64 m_maxBytes;
    bool m_collect;
    QByteArray m_body;
};

} // namespace

qint64 CappedNetworkAccess::takeLargestHeldAtRefusal() {
    return g_largestHeldAtRefusal.exchange(0);
}

CappedNetworkAccess::CappedNetworkAccess(qint64 maxBodyBytes, QObject* parent)
    : QNetworkAccessManager(parent), m_maxBodyBytes(maxBodyBytes) {}

void CappedNetworkAccess::collectBody(QNetworkReply* reply, qint64 maxBytes) {
    (new BodyLimit(reply, maxBytes, true))->takeWaiting();
}

bool CappedNetworkAccess::overLimit(const QNetworkReply* reply) {
    return reply && reply->property(kOverLimit).toBool();
}

QByteArray CappedNetworkAccess::takeBody(QNetworkReply* reply) {
    if (auto* limit =
            reply->findChild<QObject*>(QLatin1String(kLimitName), Qt::FindDirectChildrenOnly))
        return static_cast<BodyLimit*>(limit)->take();
    return reply->readAll();
}

QNetworkReply* CappedNetworkAccess::createRequest(Operation op, const QNetworkRequest& request,
                                                  QIODevice* outgoingData) {
    if (api_url::hasDotSegment(request.url())) {
        qDebug() << "Request refused: its address holds a dot segment";
        // No address at all: Qt answers it with an error, as any request that cannot be sent.
        return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(), nullptr);
    }
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    if (request.attribute(kStreamed).toBool()) {
        reply->setReadBufferSize(kStreamReadBuffer);
        return reply;
    }
    new BodyLimit(reply, m_maxBodyBytes, request.attribute(kCollected).toBool());
    return reply;
}
