// Cold start of the host program to the first frame of "/splash", side by side with the floor: a
// bare window of the same kind (velmora_bare_window), which after its first frame asks the service
// once as the host's start-up gate does. The two run in interleaved pairs offscreen, each in a
// fresh home, the first of each pair taking turns; the figures are the median of each pair's
// ratio of times (a busy machine slows both of a pair alike) and of peak resident memory, read
// when the first frame is seen and 300 ms later (what was moved after the frame counts too).
// Usage: velmora_startup_bench [pairs] [host path] [bare window path]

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
constexpr double kTargetTimeRatio = 1.2;
constexpr double kTargetMemoryRatio = 1.2;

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
    double atFrameMiB = 0; // peak resident memory when the first frame is seen
    double peakMiB = 0;    // and 300 ms later
};

std::optional<Run> runOnce(const QString& program) {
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
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE")); // each program chooses its own

    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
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
    run.atFrameMiB = peakResidentMiB(process.processId());
    QThread::msleep(300); // let what starts without waiting finish before the memory is read
    run.peakMiB = peakResidentMiB(process.processId());
    process.kill();
    process.waitForFinished();
    return run;
}

struct Figures {
    std::vector<double> times;
    std::vector<double> atFrame;
    std::vector<double> peaks;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pairs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 15;
    const QString host = args.size() > 2 ? args.at(2) : QStringLiteral(VELMORA_HOST_PATH);
    const QString bare = args.size() > 3 ? args.at(3) : QStringLiteral(VELMORA_BARE_WINDOW_PATH);

    std::printf("load average before: %s\n", bench::loadAverages().constData());
    Figures hostFigures;
    Figures bareFigures;
    std::vector<double> timeRatios;
    std::vector<double> atFrameRatios;
    std::vector<double> memoryRatios;
    for (int i = 0; i < pairs; ++i) {
        // The first of a pair takes turns, so neither always meets a cold or a warm cache.
        std::optional<Run> hostRun;
        std::optional<Run> bareRun;
        if (i % 2 == 0) {
            bareRun = runOnce(bare);
            hostRun = runOnce(host);
        } else {
            hostRun = runOnce(host);
            bareRun = runOnce(bare);
        }
        if (!hostRun || !bareRun) {
            std::fprintf(stderr, "pair %d: %s did not show its first frame\n", i + 1,
                         hostRun ? "the bare window" : "the host");
            return 2;
        }
        const double timeRatio = hostRun->firstFrameMs / bareRun->firstFrameMs;
        const double memoryRatio = hostRun->peakMiB / bareRun->peakMiB;
        std::printf("pair %2d: host %6.1f ms %5.1f/%5.1f MiB, bare window %6.1f ms %5.1f/%5.1f "
                    "MiB, time ratio %.2f\n",
                    i + 1, hostRun->firstFrameMs, hostRun->atFrameMiB, hostRun->peakMiB,
                    bareRun->firstFrameMs, bareRun->atFrameMiB, bareRun->peakMiB, timeRatio);
        for (auto [figures, run] :
             {std::pair{&hostFigures, &*hostRun}, {&bareFigures, &*bareRun}}) {
            figures->times.push_back(run->firstFrameMs);
            figures->atFrame.push_back(run->atFrameMiB);
            figures->peaks.push_back(run->peakMiB);
        }
        timeRatios.push_back(timeRatio);
        atFrameRatios.push_back(hostRun->atFrameMiB / bareRun->atFrameMiB);
        memoryRatios.push_back(memoryRatio);
    }
    std::printf("load average after: %s\n", bench::loadAverages().constData());

    const double hostMs = median(hostFigures.times);
    const double bareMs = median(bareFigures.times);
    const double hostPeak = *std::max_element(hostFigures.peaks.begin(), hostFigures.peaks.end());
    const double hostMedianPeak = median(hostFigures.peaks);
    const double bareMedianPeak = median(bareFigures.peaks);
    const double timeRatio = median(timeRatios);
    const double atFrameRatio = median(atFrameRatios);
    const double memoryRatio = median(memoryRatios);
    std::printf("median first frame: host %.1f ms (target < %.0f ms), bare window %.1f ms\n",
                hostMs, kTargetMs, bareMs);
    std::printf("median ratio of a pair's times: %.2f (target <= %.2f)\n", timeRatio,
                kTargetTimeRatio);
    std::printf("peak RSS at the first frame: host median %.1f MiB, bare window median %.1f MiB; "
                "median ratio of a pair's %.2f (target <= %.2f)\n",
                median(hostFigures.atFrame), median(bareFigures.atFrame), atFrameRatio,
                kTargetMemoryRatio);
    std::printf("peak RSS 300 ms later: host %.1f MiB at most (target < %.0f MiB), median %.1f "
                "MiB; bare window median %.1f MiB\n",
                hostPeak, kTargetMiB, hostMedianPeak, bareMedianPeak);
    std::printf("median ratio of a pair's peak RSS 300 ms later: %.2f (target <= %.2f)\n",
                memoryRatio, kTargetMemoryRatio);
    const bool met = hostMs < kTargetMs && hostPeak < kTargetMiB && timeRatio <= kTargetTimeRatio &&
                     atFrameRatio <= kTargetMemoryRatio && memoryRatio <= kTargetMemoryRatio;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
