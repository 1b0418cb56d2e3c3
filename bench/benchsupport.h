#pragma once

// Helpers shared by the benchmarks: each measurement runs in a fresh child process so that its
// peak memory is its own, and the parent prints medians.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Resident memory of this process in bytes: "VmRSS" now, or "VmHWM" for the peak so far.
inline qint64 memoryBytes(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)) + 1)
                       .trimmed()
                       .split(' ')
                       .first()
                       .toLongLong() *
                   1024;
    }
    return 0;
}

struct Sample {
    double seconds = 0;
    qint64 peakBytes = 0; // growth of the peak over the memory before the measured work
};

// In a child: prints one sample as the parent expects it.
inline void printSample(double seconds, qint64 rssBefore) {
    std::printf("%.6f %lld\n", seconds, static_cast<long long>(memoryBytes("VmHWM:") - rssBefore));
}

// Runs this program again with `arguments`, `runs` times; returns the median sample.
inline Sample median(const QStringList &arguments, int runs) {
    std::vector<double> seconds;
    std::vector<qint64> peaks;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(-1);
        const QList<QByteArray> fields =
            child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        if (child.exitCode() != 0 || fields.size() != 2) {
            std::fprintf(stderr, "measurement %s failed\n", qPrintable(arguments.join(u' ')));
            std::exit(1);
        }
        seconds.push_back(fields[0].toDouble());
        peaks.push_back(fields[1].toLongLong());
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(peaks.begin(), peaks.end());
    return {seconds[seconds.size() / 2], peaks[peaks.size() / 2]};
}

// Median wall time of a shell command.
inline double medianCommand(const QString &command, int runs) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), command + QStringLiteral(" >/dev/null")});
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace bench
