// Messages about long command lines: "Execute Program" with a command line of 3 MB (/bin/true
// and words; a single path; an unknown program) and one of 1.5 MB of words, which is split for
// real, from the click until the message box is on the screen, and Shell's own share of it.
// Median of 5 runs each.
// Goal: the box within 1 s (it took 24 s when the message held the whole line).

#include "form1.h"
#include "form4.h"
#include "launch.h"
#include "report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QMessageBox *shownBox() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
            return b;
    }
    return nullptr;
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setReportHook([](const QString &, const QString &) {}); // no box for the splash's picture
    startApplication<Form1>();
    QTest::qWaitFor([] { return !form<Form4>().isLoadingPicture(); }, 5000);
    setReportHook({});
    Form1 &main = form<Form1>();

    QString words = QStringLiteral("/bin/true");
    while (words.size() < 3'000'000)
        words += QStringLiteral(" word%1").arg(words.size());
    const struct {
        const char *name;
        QString commandLine;
    } cases[] = {
        {"/bin/true and 3 MB of words", words},
        {"a path of 3 MB", u'/' + QString(3'000'000, u'p')},
        {"an unknown program, 3 MB", QString(3'000'000, u'q') + QStringLiteral(" a")},
        {"unknown program, 1.5 MB words", QStringLiteral("zorv-none ") + words.mid(10, 1'500'000)},
    };
    std::printf("%-30s %12s %12s %10s\n", "command line", "box shown", "Shell alone", "box size");
    for (const auto &c : cases) {
        main.Text1->setText(c.commandLine);
        QTest::qWait(100);
        std::vector<double> shown, shell;
        QSize size;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(main.Command1, Qt::LeftButton);
            // The program is looked up on another thread; the box comes when that ends.
            QMessageBox *box = nullptr;
            while (!(box = shownBox()) && timer.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!box || !QTest::qWaitForWindowExposed(box))
                return 1;
            shown.push_back(timer.nsecsElapsed() / 1e6);
            size = box->frameGeometry().size();
            delete box;
            timer.restart();
            try {
                Shell(c.commandLine);
            } catch (const RuntimeError &) {
            }
            shell.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-30s %9.1f ms %9.1f ms %5dx%d\n", c.name, median(shown), median(shell),
                    size.width(), size.height());
    }
    std::printf("goal: the box shown within 1000 ms\n");
    unloadAllForms();
    return 0;
}
