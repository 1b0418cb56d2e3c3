// Where the text box stops laying lines out with Qt's text engine. For lines of growing length,
// the time to lay out one line that was not laid out before and find the caret at its end:
//   engine   QTextLayout, as ordinary lines are laid out (shaping, bidirectional order)
//   summed   the long-line path: advances added up, a checkpoint every 1024 characters
// A screen shows some 30 lines; the limit keeps a screen of the longest engine lines within a
// frame or so, and beyond it a line of any length costs what the summed path costs.

#include "textlayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QString sample(qsizetype length) {
    static const QString words = QStringLiteral("alpha beta gamma delta launcher zorvelle file ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}

double medianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9.75);
    std::printf("| characters | engine (ms) | summed (ms) |\n|---|---|---|\n");
    for (qsizetype length : {256, 1024, 4096, 16384, 65536}) {
        const QString text = sample(length);
        std::vector<double> engine;
        std::vector<double> summed;
        for (int run = 0; run < 9; ++run) {
            QElapsedTimer timer;
            timer.start();
            QTextLayout layout(text, font);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine row = layout.createLine();
            row.setLineWidth(0);
            layout.endLayout();
            volatile double x = row.cursorToX(static_cast<int>(length));
            (void)x;
            engine.push_back(timer.nsecsElapsed() / 1e6);

            // The summed path takes any line longer than the engine's limit.
            QString longer = text;
            while (longer.size() <= TextLayout::engineLimit)
                longer += text;
            TextLayout summedPath; // a fresh one: no advance measured yet
            summedPath.setFont(font);
            timer.restart();
            volatile double y = summedPath.cursorToX(0, longer, length);
            (void)y;
            summed.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("| %lld | %.3f | %.3f |\n", static_cast<long long>(length), medianMs(engine),
                    medianMs(summed));
    }
    std::printf("\nengine limit: %lld characters\n", static_cast<long long>(TextLayout::engineLimit));
    return 0;
}
