// The standalone fake service starts, says where it listens and answers there.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TstFakeServiceProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void servesOnTheGivenPort() {
        QProcess program;
        // Port 0 lets the system pick a free port, so the test can't clash with another listener.
        // The real port is then read from the program's output.
        program.start(QStringLiteral(VELMORA_FAKE_SERVICE_PROGRAM), {"--port", "0"});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 10000);
        const QString line = QString::fromUtf8(program.readLine());
        const auto match = QRegularExpression(R"(http://127\.0\.0\.1:(\d+))").match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));

        QNetworkAccessManager nam;
        // captured(0) is the whole matched address, port included, and serves as the base of the
        // request.
        QNetworkRequest request(QUrl(match.captured(0) + "/auth/refresh"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = nam.post(request, R"({"refreshToken":"tidak-ada"})");
        // The spy is set up before the event loop runs again, so the reply can't finish unnoticed.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
        QVERIFY(reply->readAll().contains("\"message\""));
        delete reply;

        // The service is still running here, so it is ended by force and waited for before
        // QProcess is destroyed.
        program.kill();
        program.waitForFinished();
    }

    void refusesABadPort() {
        QProcess program;
        // A port that is no number must end the program by itself, with exit code 2.
        program.start(QStringLiteral(VELMORA_FAKE_SERVICE_PROGRAM), {"--port", "tujuh"});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(TstFakeServiceProgram)
#include "tst_fake_service_program.moc"
