// Large texts without cliffs: in a text box holding 100 MB,
//   copy       Ctrl+A, Ctrl+C: until the window takes events again
//   paste-out  what another program waits for when it pastes that copy (the text with LF ends)
//   moves      Ctrl+A, Shift+Down with everything selected, Ctrl+End, PageDown, each shown
//   keys       a typed character in the middle and at the start, processor time, shown
//   type       one typed character at the end of a single line of 100 million characters,
//              shown (the visible part repainted), median of 20 keys; then at its start
// Goals: copy <= 0.3 s; moves <= 16 ms; a key in 100 MB <= 3 ms of processor time, one on a
// single line of 100 million characters <= 0.05 s.

#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {
void key(TextBox &box, int code, Qt::KeyboardModifiers modifiers = {}, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QCoreApplication::sendEvent(&box, &press);
}

QString ordinaryText(qsizetype characters) {
    static const QString line = QStringLiteral("line of ordinary text: alpha beta gamma delta\r\n");
    QString text;
    text.reserve(characters + line.size());
    while (text.size() < characters)
        text += line;
    return text;
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TextBox box(nullptr);
    box.resize(600, 320);
    box.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;

    box.setText(ordinaryText(100'000'000));
    box.setFocus();
    box.viewport()->repaint();
    timer.start();
    key(box, Qt::Key_A, Qt::ControlModifier);
    key(box, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const double copy = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const QByteArray pasted =
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
    const double pasteOut = timer.nsecsElapsed() / 1e6;
    std::printf("100 MB of ordinary text (%lld characters)\n",
                static_cast<long long>(box.text().size()));
    std::printf("  Ctrl+A, Ctrl+C          %8.1f ms  (goal <= 300)\n", copy);
    std::printf("  the copy as UTF-8 text  %8.1f ms  (%lld bytes, when another program pastes)\n",
                pasteOut, static_cast<long long>(pasted.size()));
    QGuiApplication::clipboard()->clear();

    // Moves and keys in the same 100 MB, each shown before the next: the median of a few.
    const auto median = [&](int count, const std::function<void()> &step, bool cpu = false) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            timespec a{}, b{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
            timer.restart();
            step();
            box.viewport()->repaint();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
            times.push_back(cpu ? (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6
                                : timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    std::printf("  Ctrl+A                  %8.2f ms  (goal <= 16)\n",
                median(5, [&] { key(box, Qt::Key_A, Qt::ControlModifier); }));
    std::printf("  Shift+Down, all selected%8.2f ms  (median of 20; goal <= 16)\n",
                median(20, [&] { key(box, Qt::Key_Down, Qt::ShiftModifier); }));
    std::printf("  Ctrl+End                %8.2f ms  (goal <= 16)\n", median(5, [&] {
                    key(box, Qt::Key_Home, Qt::ControlModifier);
                    key(box, Qt::Key_End, Qt::ControlModifier);
                }));
    key(box, Qt::Key_Home, Qt::ControlModifier);
    std::printf("  PageDown                %8.2f ms  (median of 20; goal <= 16)\n",
                median(20, [&] { key(box, Qt::Key_PageDown); }));
    box.setSelection(box.textSize() / 2, box.textSize() / 2);
    std::printf("  a key in the middle     %8.2f ms of processor time  (median of 20; goal <= 3)\n",
                median(
                    20, [&] { key(box, Qt::Key_X, {}, QStringLiteral("x")); }, true));
    key(box, Qt::Key_Home, Qt::ControlModifier);
    std::printf("  a key at the start      %8.2f ms of processor time  (median of 20; goal <= 3)\n",
                median(
                    20, [&] { key(box, Qt::Key_X, {}, QStringLiteral("x")); }, true));

    QString single;
    single.reserve(100'000'010);
    while (single.size() < 100'000'000)
        single += QStringLiteral("abcdefghi ");
    box.setText(single);
    single = QString();
    key(box, Qt::Key_End, Qt::ControlModifier);
    box.viewport()->repaint();
    // The median time of typed keys, each shown before the next.
    const auto typeKeys = [&](int count) {
        std::vector<double> keys;
        for (int i = 0; i < count; ++i) {
            timer.restart();
            key(box, Qt::Key_X, {}, QStringLiteral("x"));
            box.viewport()->repaint();
            keys.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(keys.begin(), keys.end());
        return keys[keys.size() / 2];
    };
    const double atEnd = typeKeys(20);
    std::printf("one line of 100 million characters\n");
    std::printf("  a typed key at its end  %8.2f ms  (median of 20; goal <= 50)\n", atEnd);
    // At its start the rest of the text moves in memory, one copy of 200 MB a key.
    key(box, Qt::Key_Home, Qt::ControlModifier);
    box.viewport()->repaint();
    const double atStart = typeKeys(5);
    std::printf("  a typed key at its start%8.2f ms  (median of 5; goal <= 50)\n", atStart);
    return 0;
}
