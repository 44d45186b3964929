#pragma once

#include "fake_http.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

class FakeService;

// One client connection: reads requests one after another (keep-alive), writes answers, and
// streams large bodies only as fast as the client takes them.
class FakeConnection : public QObject {
    Q_OBJECT
public:
    FakeConnection(QTcpSocket* socket, FakeService& service);
    ~FakeConnection() override;

    void respond(FakeResponse response);

private:
    void onReadyRead();
    void tryNextRequest();
    void writeAnswer(const FakeResponse& response);
    void pump();
    void writeBody(bool chunked, const QByteArray& bytes);
    void finishAnswer();
    void answerEnded();

    QTcpSocket* m_socket;
    FakeService& m_service;
    QByteArray m_buffer;
    bool m_busy = false; // a request was dispatched and its answer has not ended
    bool m_closeAfter = false;
    // The streamed body being written.
    FakeResponse m_streaming;
    qint64 m_streamOffset = -1;
    bool m_pumpScheduled = false;
};
