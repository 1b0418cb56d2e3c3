// Large texts without cliffs: in a text box holding 100 MB,
//   copy       Ctrl+A, Ctrl+C: until the window takes events again
//   paste-out  what another program waits for when it pastes that copy (the text with LF ends)
//   type       one typed character at the end of a single line of 100 million characters,
//              shown (the visible part repainted), median of 20 keys; then at its start
// Goals: copy <= 0.3 s; type <= 0.05 s a key.

#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <cstdio>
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
    const QByteArray pasted = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
    const double pasteOut = timer.nsecsElapsed() / 1e6;
    std::printf("100 MB of ordinary text (%lld characters)\n", static_cast<long long>(box.text().size()));
    std::printf("  Ctrl+A, Ctrl+C          %8.1f ms  (goal <= 300)\n", copy);
    std::printf("  the copy as UTF-8 text  %8.1f ms  (%lld bytes, when another program pastes)\n",
                pasteOut, static_cast<long long>(pasted.size()));
    QGuiApplication::clipboard()->clear();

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
