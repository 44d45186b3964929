#pragma once

#include "velmora_app.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

class QNetworkReply;

// The network access of the whole app: every answer it reads has a hard cap that holds within
// one read buffer, and no address holding a "." or ".." segment is ever sent (the segment would
// move the address to another resource).
//
// A body read whole is capped: the transfer is aborted as soon as the declared length or the
// bytes so far pass the cap, and Qt's HTTP thread never reads far ahead of that check. A body
// read piece by piece as it arrives (kStreamed) gets a bounded read-ahead instead, so a slow
// reader holds back the sender.
class VELMORA_APP_EXPORT CappedNetworkAccess : public QNetworkAccessManager {
    Q_OBJECT
public:
    // Set to true on a request whose body is read piece by piece.
    static constexpr auto kStreamed = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
    // Set to true on a request whose body is taken whole with takeBody(): it is drained from
    // the reply as it arrives, so Qt holds no more than one read buffer of it.
    static constexpr auto kCollected = QNetworkRequest::Attribute(QNetworkRequest::User + 2);
    // What Qt reads ahead of a piece-by-piece reader.
    static constexpr qint64 kStreamReadBuffer = 1024 * 1024;

    explicit CappedNetworkAccess(qint64 maxBodyBytes, QObject* parent = nullptr);

    qint64 maxBodyBytes() const { return m_maxBodyBytes; }

    // Caps and collects the body of a streamed reply whose body turns out to be read whole after
    // all (an error answer), to be taken with takeBody(). What Qt read ahead is taken at once:
    // Qt reads on only once its read-ahead is emptied, never for a larger read buffer.
    static void collectBody(QNetworkReply* reply, qint64 maxBytes);
    // True when the reply was aborted because its body passed its cap.
    static bool overLimit(const QNetworkReply* reply);
    // The body of a finished reply.
    static QByteArray takeBody(QNetworkReply* reply);
    // The most body bytes any reply held in this process when it was refused, since the last
    // call; what a refusal costs in memory, whatever the sender managed to write.
    static qint64 takeLargestHeldAtRefusal();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    qint64 m_maxBodyBytes;
};
