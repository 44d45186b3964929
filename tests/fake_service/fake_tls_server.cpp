/*
 * Has the openssl program make a one-day key and certificate, then serves TLS with them on a free
 * loopback port.
 */
#include "fake_tls_server.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

bool FakeTlsServer::start(const QByteArray& answer) {
    if (!QSslSocket::supportsSsl() || !m_dir.isValid())
        return false;
    QProcess openssl;
    // "-nodes" leaves the key unencrypted, so QSslKey can read it without a passphrase.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
    // A missing openssl program also ends here, since waitForFinished() returns false for a
    // process that did not start.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return false;
    QFile certFile(m_dir.filePath("cert.pem")), keyFile(m_dir.filePath("key.pem"));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    m_certificate = QSslCertificate(certFile.readAll());
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_certificate);
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    // Set before listen(), so that the first handshake already has the certificate.
    m_server.setSslConfiguration(config);
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this, answer] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, answer] {
                m_received += socket->readAll();
                // Nothing is parsed or added, so the answer must be a complete HTTP response, head
                // included.
                socket->write(answer);
            });
        }
    });
    return m_server.listen(QHostAddress::LocalHost);
}

QString FakeTlsServer::baseUrl() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort());
}
