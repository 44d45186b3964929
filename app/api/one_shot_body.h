#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of a request that must not reach the service twice (POST, PATCH, DELETE). Qt's HTTP
// layer sends a request again on its own when the connection closes before an answer; to do so
// it rewinds the body. Once the request was sent this body refuses to rewind, so the resend
// fails and the call ends as a connection error instead of acting twice (a second borrow, a
// second top-up order).
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    OneShotBody(QByteArray data, QObject* parent);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool reset() override;
    bool seek(qint64 pos) override;

    // Called when the request has gone out whole: from now on it cannot be sent again.
    void spend() { m_spent = true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    bool m_spent = false;
};
