#pragma once

// An https front of the fake service on 127.0.0.1 (nghttpx, when it is installed), offering one
// protocol by ALPN: "h2" or "http/1.1". The service itself speaks HTTP/1.1 in clear; the front
// keeps enough connections to it that it never queues a request, so what differs between two
// fronts is only what the client speaks to them. Its self-signed certificate is trusted by this
// process's default TLS configuration, which every request of the app starts from.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace bench {

class TlsFront {
public:
    // Why start() failed, or empty.
    const QString& error() const { return m_error; }
    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }

    bool start(quint16 servicePort, const QString& alpn) {
        QString nghttpx = QStandardPaths::findExecutable(QStringLiteral("nghttpx"));
        if (nghttpx.isEmpty())
            nghttpx = QStandardPaths::findExecutable(QStringLiteral("nghttpx"),
                                                     {QStringLiteral("/usr/sbin")});
        if (nghttpx.isEmpty())
            return fail(QStringLiteral("nghttpx is not installed (Debian: nghttp2-proxy)"));
        if (!m_dir.isValid() || !makeCertificate())
            return fail(QStringLiteral("no certificate (the openssl program)"));
        {
            QTcpServer probe; // a free port, given back at once for the front to take
            if (!probe.listen(QHostAddress::LocalHost))
                return fail(QStringLiteral("no free port"));
            m_port = probe.serverPort();
        }
        m_process.setProgram(nghttpx);
        m_process.setArguments({
            QStringLiteral("--conf=/dev/null"),
            QStringLiteral("--frontend=127.0.0.1,%1").arg(m_port),
            QStringLiteral("--backend=127.0.0.1,%1;;proto=http/1.1").arg(servicePort),
            QStringLiteral("--backend-connections-per-host=64"),
            QStringLiteral("--npn-list=") + alpn,
            QStringLiteral("--workers=1"),
            QStringLiteral("--no-ocsp"),
            QStringLiteral("--no-via"),
            QStringLiteral("--errorlog-file=") + m_dir.filePath(QStringLiteral("error.log")),
            m_dir.filePath(QStringLiteral("key.pem")),
            m_dir.filePath(QStringLiteral("cert.pem")),
        });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return fail(QStringLiteral("nghttpx did not start"));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(200))
                return trust();
            if (m_process.state() != QProcess::Running)
                return fail(QStringLiteral("nghttpx stopped: ") + log());
            QThread::msleep(20);
        }
        return fail(QStringLiteral("nghttpx does not listen: ") + log());
    }

    ~TlsFront() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    bool fail(const QString& why) {
        m_error = why;
        return false;
    }

    QString log() const {
        QFile file(m_dir.filePath(QStringLiteral("error.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(400))
                                              : QString();
    }

    bool makeCertificate() {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        QFile cert(m_dir.filePath(QStringLiteral("cert.pem")));
        if (!cert.open(QIODevice::ReadOnly))
            return false;
        m_certificate = QSslCertificate(cert.readAll());
        return !m_certificate.isNull();
    }

    bool trust() {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificate(m_certificate);
        QSslConfiguration::setDefaultConfiguration(config);
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QSslCertificate m_certificate;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace bench
