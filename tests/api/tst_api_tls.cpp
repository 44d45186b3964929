// A service whose certificate does not check out is never talked to: the call fails as a
// refused certificate (told apart from being offline) and no request (or bearer) reaches it.
// A trusted https service cannot send the client down to plain http.
#include "api/api_client.h"
#include "fake_service_fixture.h"
#include "fake_tls_server.h"
#include "wait_task.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

class TstApiTls : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

private Q_SLOTS:
    void untrustedCertificateIsRefused() {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        FakeTlsServer server;
        QVERIFY(server.start("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"));

        fake.signIn();
        apiClient().setBaseUrl(server.baseUrl());
        // One line names the certificate problem.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^TLS certificate of 127.0.0.1 refused: .+"));
        const auto r = waitTask(apiClient().get(APIParam<wire::Json>{.path = "/auth/profile"}));
        QVERIFY(r.isCertificateError());
        QVERIFY(r.isConnectionError()); // still a call without an answer for its callers
        QVERIFY(!r.statusCode);
        QCOMPARE(r.message(), QString::fromUtf8(kCertificateMessage));
        QCOMPARE(r.noAnswerText(QStringLiteral("Kesalahan koneksi")),
                 QString::fromUtf8(kCertificateMessage));
        QVERIFY(server.received().isEmpty());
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
        FakeTlsServer server;
        QVERIFY(server.start(answer));
        // This test trusts its own certificate, so the https leg succeeds.
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = before;
        trusting.addCaCertificate(server.certificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        apiClient().setBaseUrl(server.baseUrl());
        const auto r = waitTask(apiClient().get(APIParam<wire::Json>{.path = "/auth/profile"}));
        QSslConfiguration::setDefaultConfiguration(before);

        QVERIFY(!server.received().isEmpty()); // the https service was asked
        QVERIFY(!r.data);
        QCOMPARE(r.statusCode, std::optional<int>(302)); // handed back, not followed
        QCOMPARE(fake.service().count("GET", "/auth/profile"), 0);
    }
};

QTEST_GUILESS_MAIN(TstApiTls)
#include "tst_api_tls.moc"
