#include "quiet_period.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real host program, started offscreen as a user would start it, in a home of its own; its
// messages are collected as they come.
class Host {
public:
    explicit Host(const QList<QPair<QString, QString>>& extraEnvironment = {}) {
        QDir(m_home.path()).mkpath("runtime");
        QFile::setPermissions(m_home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELMORA_TRACE_ROUTES", "1");
        env.insert("QT_MESSAGE_PATTERN", "%{type}|%{category}|%{message}");
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("XDG_DATA_HOME", m_home.filePath("data"));
        env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
        env.remove("QT_QUICK_CONTROLS_STYLE"); // the app chooses its style itself
        for (const auto& [key, value] : extraEnvironment)
            env.insert(key, value);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(VELMORA_HOST_PATH), {});
    }
    ~Host() {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool started() { return m_process.waitForStarted(); }
    QString errorString() const { return m_process.errorString(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // Everything printed so far; true when it holds `line`.
    bool seen(const QString& line) {
        m_messages += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_messages.contains(line);
    }
    const QString& messages() const { return m_messages; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_messages;
};

} // namespace

class TstStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "/splash" must become the current route and show a frame, with no QML warning or error.
    void hostStartsOnSplashWithoutQmlWarnings() {
        Host host;
        QVERIFY2(host.started(), qPrintable(host.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(host.seen("velmora-trace: frame /splash"),
                                  qPrintable(host.messages()), 30000);
        QVERIFY(host.messages().contains("velmora-trace: route /splash"));
        // What starts without waiting (theme read, image warm-up) ends meanwhile.
        quietPeriod(1000); // and brings no warning
        host.seen({});
        QVERIFY(host.running());

        const QRegularExpression qmlProblem(
            QStringLiteral(R"(^(warning|critical|fatal)\|(qml|js|default)\|.*)"
                           R"((\.qml|qrc:|QML|ReferenceError|TypeError))"));
        const QRegularExpression severe(QStringLiteral(R"(^(critical|fatal)\|)"));
        for (const QString& line : host.messages().split('\n')) {
            QVERIFY2(!qmlProblem.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!severe.match(line).hasMatch(), qPrintable(line));
        }
    }

    // The charts draw through a QGraphicsScene: on a host without QApplication a chart item
    // takes the process down. The real host shows one and keeps running.
    void hostShowsAChartItem() {
        Host host(QList<QPair<QString, QString>>{{"VELMORA_TRACE_CHART", "1"}});
        QVERIFY2(host.started(), qPrintable(host.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(host.seen("velmora-trace: chart shown") ||
                                      host.seen("velmora-trace: chart failed") || !host.running(),
                                  qPrintable(host.messages()), 30000);
        QVERIFY2(host.seen("velmora-trace: chart shown"), qPrintable(host.messages()));
        QVERIFY(host.running());
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "quiet_period.h"
#include "tst_startup.moc"
