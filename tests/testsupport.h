#pragma once

#include "clock.h"
#include "form.h"
#include "report.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QRect>
#include <QStringList>

// Sets an environment variable for one test, and back afterwards.
struct Environment {
    const char *name;
    QByteArray previous;
    bool wasSet;
    Environment(const char *n, const QByteArray &value)
        : name(n), previous(qgetenv(n)), wasSet(qEnvironmentVariableIsSet(n)) {
        qputenv(name, value);
    }
    ~Environment() {
        if (wasSet)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }
};

// Reports go to a list instead of a message box.
struct ReportCapture {
    QList<QPair<QString, QString>> reports; // caption, message
    ReportCapture() {
        setReportHook([this](const QString &caption, const QString &message) {
            reports.append({caption, message});
        });
    }
    ~ReportCapture() { setReportHook({}); }
};

// A clock that jumps ten seconds at every reading, so the start-up pause ends at once.
inline void useInstantClock() {
    setClockForTesting([] {
        static double now = 0;
        return now += 10;
    });
}

// Runs the test inside `dir` as the current directory, and back afterwards.
struct CurrentDirectory {
    QString previous = QDir::currentPath();
    explicit CurrentDirectory(const QString &dir) { QDir::setCurrent(dir); }
    ~CurrentDirectory() { QDir::setCurrent(previous); }
};

// A rectangle given in twips, in pixels at 96 DPI (15 twips to the pixel).
inline QRect px(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The lines of a text file, without empty ones; none when it does not exist yet.
inline QStringList readLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

inline void writeFixture(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}
