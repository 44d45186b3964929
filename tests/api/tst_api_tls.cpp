// A service whose certificate does not check out is never talked to: the call fails as a
// refused certificate (told apart from being offline) and no request (or bearer) reaches it.
// A trusted https service cannot send the client down to plain http.
#include "api/api_client.h"
#include "fake_service_fixture.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

class TstApiTls : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    QTemporaryDir dir;

    // A self-signed certificate for 127.0.0.1, made for this test, and an https server with it
    // that answers every request with `answer`.
    bool startServer(QSslServer& server, const QByteArray& answer, QByteArray& received,
                     QSslCertificate& certificate) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        QFile certFile(dir.filePath("cert.pem")), keyFile(dir.filePath("key.pem"));
        if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            return false;
        certificate = QSslCertificate(certFile.readAll());
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(certificate);
        config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        server.setSslConfiguration(config);
        connect(&server, &QSslServer::pendingConnectionAvailable, [&server, &received, answer] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, [&received, socket, answer] {
                    received += socket->readAll();
                    socket->write(answer);
                });
            }
        });
        return server.listen(QHostAddress::LocalHost);
    }

private slots:
    void untrustedCertificateIsRefused() {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        QSslServer server;
        QByteArray received;
        QSslCertificate certificate;
        QVERIFY(startServer(server, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", received,
                            certificate));

        fake.signIn();
        apiClient().setBaseUrl(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
        // One line names the certificate problem.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^TLS certificate of 127.0.0.1 refused: .+"));
        const auto r =
            QCoro::waitFor(apiClient().get(APIParam<wire::Json>{.path = "/auth/profile"}));
        QVERIFY(r.isCertificateError());
        QVERIFY(r.isConnectionError()); // still a call without an answer for its callers
        QVERIFY(!r.statusCode);
        QVERIFY(!r.message().isEmpty());
        QVERIFY(received.isEmpty());
    }

    void redirectFromHttpsToHttpIsRefused() {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        fake.signIn();
        fake.service().route("GET", "/auth/profile", [](FakeRequest&) {
            return FakeResponse::result({{"id", "x"}});
        });
        const QByteArray answer = "HTTP/1.1 302 Found\r\nLocation: " + fake.baseUrl().toUtf8() +
                                  "/auth/profile\r\nContent-Length: 0\r\n\r\n";
        QSslServer server;
        QByteArray received;
        QSslCertificate certificate;
        QVERIFY(startServer(server, answer, received, certificate));
        // This test trusts its own certificate, so the https leg succeeds.
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = before;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        apiClient().setBaseUrl(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
        const auto r =
            QCoro::waitFor(apiClient().get(APIParam<wire::Json>{.path = "/auth/profile"}));
        QSslConfiguration::setDefaultConfiguration(before);

        QVERIFY(!received.isEmpty()); // the https service was asked
        QVERIFY(!r.data);
        QCOMPARE(r.statusCode, std::optional<int>(302)); // handed back, not followed
        QCOMPARE(fake.service().count("GET", "/auth/profile"), 0);
    }
};

QTEST_GUILESS_MAIN(TstApiTls)
#include "tst_api_tls.moc"
