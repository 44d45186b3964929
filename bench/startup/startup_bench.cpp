// Cold start of the host program to the first frame of "/splash": runs the host several times
// offscreen, takes the median time from process start to that frame, and the peak resident
// memory of each run. Usage: velmora_startup_bench [runs] [host path]

#include "bench_stats.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>

using bench::median;

namespace {

constexpr double kTargetMs = 400;
constexpr double kTargetMiB = 120;

// Peak resident set of a running process, in MiB.
double peakResidentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

struct Run {
    double firstFrameMs = 0;
    double peakMiB = 0;
};

std::optional<Run> runOnce(const QString& host) {
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMORA_TRACE_ROUTES"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(host, {});
    if (!process.waitForStarted())
        return std::nullopt;
    QByteArray messages;
    QDeadlineTimer deadline(20000);
    while (!messages.contains("velmora-trace: frame /splash")) {
        if (deadline.hasExpired() || process.state() != QProcess::Running)
            return std::nullopt;
        process.waitForReadyRead(5);
        messages += process.readAllStandardError();
    }
    Run run;
    run.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::msleep(300); // let what starts without waiting finish before the memory is read
    run.peakMiB = peakResidentMiB(process.processId());
    process.kill();
    process.waitForFinished();
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args.at(1).toInt() : 7;
    const QString host = args.size() > 2 ? args.at(2) : QStringLiteral(VELMORA_HOST_PATH);

    std::vector<double> times;
    std::vector<double> peaks;
    for (int i = 0; i < runs; ++i) {
        const std::optional<Run> run = runOnce(host);
        if (!run) {
            std::fprintf(stderr, "run %d: the host did not show /splash\n", i + 1);
            return 2;
        }
        std::printf("run %d: first frame of /splash after %.1f ms, peak RSS %.1f MiB\n", i + 1,
                    run->firstFrameMs, run->peakMiB);
        times.push_back(run->firstFrameMs);
        peaks.push_back(run->peakMiB);
    }
    const double medianMs = median(times);
    const double peakMiB = *std::max_element(peaks.begin(), peaks.end());
    std::printf(
        "median first frame: %.1f ms (target < %.0f ms); peak RSS: %.1f MiB (target < %.0f MiB)\n",
        medianMs, kTargetMs, peakMiB, kTargetMiB);
    const bool met = medianMs < kTargetMs && peakMiB < kTargetMiB;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
