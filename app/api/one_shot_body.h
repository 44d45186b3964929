#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of a request that must not reach the service twice (POST, PATCH, DELETE). Qt's HTTP
// layer sends a request again on its own when the connection closes before an answer, and it
// rewinds the body to do so. This body is read once, front to back, and never rewinds, so the
// resend fails and the call ends as a connection error instead of acting twice (a second
// borrow, a second top-up order, a second account deletion).
//
// It refuses from the start rather than once the request went out: an empty body is never
// read, and Qt says nothing when a request without body data has been written, so there is no
// later moment to wait for. Qt rewinds a body only to send its request again (after a drop, an
// authentication challenge or a 307/308 answer), never for the first sending.
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    OneShotBody(QByteArray data, QObject* parent);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool reset() override { return false; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
};
