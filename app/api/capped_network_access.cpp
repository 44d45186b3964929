#include "api/capped_network_access.h"

#include "api/api_url.h"

#include <QDebug>
#include <QNetworkReply>

#include <utility>

namespace {

constexpr char kOverLimit[] = "bodyOverLimit";
constexpr char kLimitName[] = "bodyLimit";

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
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { check(0); });
        // Progress comes at most every few hundred milliseconds; data as it arrives.
        connect(reply, &QNetworkReply::readyRead, this, [this] {
            if (m_collect && !m_reply->property(kOverLimit).toBool())
                m_body += m_reply->readAll();
            check(0);
        });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64) { check(received); });
        check(0);
    }

    QByteArray take() {
        QByteArray body = std::exchange(m_body, {});
        body += m_reply->readAll();
        return body;
    }

private:
    void check(qint64 received) {
        if (m_reply->isFinished() || m_reply->property(kOverLimit).toBool())
            return;
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 held = m_collect ? m_body.size() : m_reply->bytesAvailable();
        if ((declared.isValid() && declared.toLongLong() > m_maxBytes) || received > m_maxBytes ||
            held > m_maxBytes) {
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

CappedNetworkAccess::CappedNetworkAccess(qint64 maxBodyBytes, QObject* parent)
    : QNetworkAccessManager(parent), m_maxBodyBytes(maxBodyBytes) {}

void CappedNetworkAccess::limitBody(QNetworkReply* reply, qint64 maxBytes) {
    new BodyLimit(reply, maxBytes, false);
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
    if (request.attribute(kStreamed).toBool())
        reply->setReadBufferSize(kStreamReadBuffer);
    else
        new BodyLimit(reply, m_maxBodyBytes, request.attribute(kCollected).toBool());
    return reply;
}
