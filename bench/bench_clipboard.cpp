// 100 MB copied from a text box and pasted by another program, on a real X server: Ctrl+A,
// Ctrl+C, then `xclip -o` reads the clipboard to its end while this program serves it. Beside
// it the same bytes between two xclips (`xclip -i` serving, `xclip -o` reading), the transport
// with nothing of ours in it. Each the median of five, taken in turns.
// Goal: ours <= 1.5x the two xclips.
// Needs Xvfb and xclip; without a DISPLAY it starts an Xvfb of its own.

#include "piecetable.h"
#include "textbox.h"
#include "textclipboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void key(TextBox &box, int code, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(&box, &press);
}

// Runs xclip with `arguments` while this program's events go on (it may be the one serving the
// paste); its output is dropped. Seconds, or -1 when it failed.
double xclip(const QStringList &arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("xclip"), arguments);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? seconds : -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[]) {
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
        std::printf("bench_clipboard: xclip is not installed; nothing measured\n");
        return 0;
    }
    QProcess server;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        int display = 87; // the first free one from here
        while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            ++display;
        const QString name = QStringLiteral(":%1").arg(display);
        server.start(QStringLiteral("Xvfb"), {name, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted()) {
            std::printf("bench_clipboard: no DISPLAY and no Xvfb; nothing measured\n");
            return 0;
        }
        QThread::msleep(1000);
        qputenv("DISPLAY", name.toLatin1());
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication app(argc, argv);
        TextBox box(nullptr);
        box.resize(600, 320);
        box.show();
        static const QString line = QStringLiteral("line of ordinary text: alpha beta gamma delta\r\n");
        QString text;
        text.reserve(100'000'000 + line.size());
        while (text.size() < 100'000'000)
            text += line;
        box.setText(text);
        text = QString();
        box.setFocus();
        QCoreApplication::processEvents();

        // The peer's bytes: what ours gives, so that both move the same.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("copied.txt"));
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(utf8WithLfEnds(box.lines().pieces())) < 0)
                return 1;
        }
        const QStringList read = {QStringLiteral("-o"), QStringLiteral("-selection"),
                                  QStringLiteral("clipboard"), QStringLiteral("-t"),
                                  QStringLiteral("UTF8_STRING")};
        std::vector<double> ours, again, peers;
        for (int i = 0; i < 5 && result == 0; ++i) {
            // A fresh copy each time, pasted twice.
            key(box, Qt::Key_A, Qt::ControlModifier);
            key(box, Qt::Key_C, Qt::ControlModifier);
            QCoreApplication::processEvents();
            ours.push_back(xclip(read));
            again.push_back(xclip(read));
            // xclip -i serves one paste in the background, then leaves.
            if (xclip({QStringLiteral("-i"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-t"),
                       QStringLiteral("UTF8_STRING"), QStringLiteral("-loops"),
                       QStringLiteral("1"), file}) < 0)
                result = 1;
            QThread::msleep(200);
            peers.push_back(xclip(read));
            if (ours.back() < 0 || again.back() < 0 || peers.back() < 0)
                result = 1;
        }
        if (result == 0) {
            std::printf("100 MB copied (%lld bytes as pasted), read by xclip -o (median of 5)\n",
                        static_cast<long long>(QFileInfo(file).size()));
            std::printf("  from the text box       %8.1f ms\n", median(ours) * 1000);
            std::printf("  the same copy again     %8.1f ms\n", median(again) * 1000);
            std::printf("  between two xclips      %8.1f ms\n", median(peers) * 1000);
            std::printf("  ratio                   %8.2fx  (goal <= 1.5x)\n",
                        median(ours) / median(peers));
        } else {
            std::printf("bench_clipboard: a paste failed; nothing measured\n");
        }
    }
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished();
    }
    return result;
}
