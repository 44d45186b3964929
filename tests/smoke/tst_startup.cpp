#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Starts the real host program offscreen, as a user would start it, and watches its messages:
// "/splash" must become the current route and show a frame, with no QML warning or error.
class TstStartup : public QObject {
    Q_OBJECT

private slots:
    void hostStartsOnSplashWithoutQmlWarnings() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("runtime"));
        QFile::setPermissions(home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELMORA_TRACE_ROUTES", "1");
        env.insert("QT_MESSAGE_PATTERN", "%{type}|%{category}|%{message}");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        env.remove("QT_QUICK_CONTROLS_STYLE"); // the app chooses its style itself

        QProcess host;
        host.setProcessEnvironment(env);
        host.setProcessChannelMode(QProcess::SeparateChannels);
        host.start(QStringLiteral(VELMORA_HOST_PATH), {});
        QVERIFY2(host.waitForStarted(), qPrintable(host.errorString()));

        QString messages;
        auto seen = [&](const QString& line) {
            messages += QString::fromLocal8Bit(host.readAllStandardError());
            return messages.contains(line);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(seen("velmora-trace: frame /splash"), qPrintable(messages),
                                  30000);
        QVERIFY(messages.contains("velmora-trace: route /splash"));
        QTest::qWait(
            1000); // what starts without waiting (theme read, image warm-up) ends meanwhile
        seen({});
        QCOMPARE(host.state(), QProcess::Running);
        host.kill();
        host.waitForFinished();

        const QRegularExpression qmlProblem(
            QStringLiteral(R"(^(warning|critical|fatal)\|(qml|js|default)\|.*)"
                           R"((\.qml|qrc:|QML|ReferenceError|TypeError))"));
        const QRegularExpression severe(QStringLiteral(R"(^(critical|fatal)\|)"));
        for (const QString& line : messages.split('\n')) {
            QVERIFY2(!qmlProblem.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!severe.match(line).hasMatch(), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
