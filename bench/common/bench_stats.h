#pragma once

// What every benchmark measures with: medians of timed passes and the process's peak memory.

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// The middle value (the mean of the two middle ones for an even count); 0 for none.
template <typename Values> double median(Values values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median time of `passes` runs of `pass` (given the pass number), in milliseconds.
inline double medianMs(int passes, const std::function<void(int)>& pass) {
    std::vector<double> times;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer timer;
        timer.start();
        pass(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(std::move(times));
}

// A memory figure of this process from /proc/self/status ("VmHWM", "VmRSS"), in MiB (0 where
// /proc cannot tell).
inline double statusMiB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The peak resident memory of this process so far, in MiB (0 where /proc cannot tell).
inline double peakResidentMiB() {
    return statusMiB("VmHWM");
}

// The resident memory of this process now, in MiB.
inline double residentMiB() {
    return statusMiB("VmRSS");
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc tells them ("" where it cannot):
// figures from a shared machine are read beside them.
inline QByteArray loadAverages() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split(' ').mid(0, 3).join(' ');
}

// Starts the peak resident memory afresh from the memory resident now (Linux), so that the peak
// of one step can be told from the steps before it. False where it cannot.
inline bool resetPeakResident() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace bench
