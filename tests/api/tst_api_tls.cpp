// A service whose certificate does not check out is never talked to: the call fails as a
// connection error and no request (or bearer) reaches it.
#include "api/api_client.h"
#include "fake_service_fixture.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

class TstApiTls : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    QTemporaryDir dir;

private slots:
    void untrustedCertificateIsRefused() {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        // A self-signed certificate for 127.0.0.1, made for this test.
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        QFile certFile(dir.filePath("cert.pem")), keyFile(dir.filePath("key.pem"));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));

        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(certFile.readAll()));
        config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        QSslServer server;
        server.setSslConfiguration(config);
        QByteArray received;
        connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, [&received, socket] {
                    received += socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
                });
            }
        });
        QVERIFY(server.listen(QHostAddress::LocalHost));

        fake.signIn();
        apiClient().setBaseUrl(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
        const auto r =
            QCoro::waitFor(apiClient().get(APIParam<wire::Json>{.path = "/auth/profile"}));
        QVERIFY(r.isConnectionError());
        QVERIFY(!r.statusCode);
        QVERIFY(received.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstApiTls)
#include "tst_api_tls.moc"
