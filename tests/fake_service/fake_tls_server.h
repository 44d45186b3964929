#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

// An https server on 127.0.0.1 whose certificate is self-signed, made for it when it starts
// (by the openssl program): a client that checks certificates refuses it. It answers every
// request with one fixed answer and keeps what it received.
class FakeTlsServer : public QObject {
    Q_OBJECT
public:
    explicit FakeTlsServer(QObject* parent = nullptr) : QObject(parent) {}

    // False when there is no TLS backend or no certificate could be made.
    bool start(const QByteArray& answer);

    QString baseUrl() const; // "https://127.0.0.1:<port>"
    const QByteArray& received() const { return m_received; }
    const QSslCertificate& certificate() const { return m_certificate; }

private:
    QTemporaryDir m_dir;
    QSslServer m_server;
    QByteArray m_received;
    QSslCertificate m_certificate;
};
