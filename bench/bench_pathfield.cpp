// The path field with a command line of megabytes: pasting 2.7 MB into it (Ctrl+V, from the
// clipboard) until the window has painted it, one key typed at its end, and "Execute Program"
// from the click until the window's thread is free again (the program is looked up and started
// on another thread; its failure box is not counted). Each is the longest time the window's
// thread stood still, median of 5 runs.
// Goal: no stall over 100 ms.

#include "form1.h"
#include "form4.h"
#include "report.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds from the start of `act` until everything it set off on the window's thread has
// run, the field painted included.
template <class Act> double stall(QWidget *field, Act act) {
    QElapsedTimer timer;
    timer.start();
    act();
    QCoreApplication::processEvents();
    field->repaint();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setReportHook([](const QString &, const QString &) {}); // no boxes: only the thread's time
    startApplication<Form1>();
    QTest::qWaitFor([] { return !form<Form4>().isLoadingPicture(); }, 5000);
    Form1 &main = form<Form1>();
    main.activateWindow();
    QTest::qWaitForWindowActive(&main);

    // A program and its words, as a script's output pasted into the field would be.
    QString line = QStringLiteral("/bin/true");
    while (line.size() < 2'700'000)
        line += QStringLiteral(" --option-%1=value").arg(line.size());

    std::vector<double> paste, type, execute;
    for (int run = 0; run < 5; ++run) {
        main.Text1->setText({});
        QCoreApplication::processEvents();
        QApplication::clipboard()->setText(line);
        main.Text1->setFocus();
        paste.push_back(stall(
            main.Text1, [&] { QTest::keyClick(main.Text1, Qt::Key_V, Qt::ControlModifier); }));
        main.Text1->end(false);
        type.push_back(stall(main.Text1, [&] { QTest::keyClick(main.Text1, Qt::Key_X); }));
        execute.push_back(
            stall(main.Text1, [&] { QTest::mouseClick(main.Command1, Qt::LeftButton); }));
        QTest::qWait(200); // the look-up's answer
    }
    // The same paste and key in Qt's own line edit alone, beside the window: what the field
    // adds to it is ours.
    QLineEdit plain;
    plain.setMaxLength(std::numeric_limits<int>::max());
    plain.resize(main.Text1->size());
    plain.show();
    plain.activateWindow();
    QTest::qWaitForWindowActive(&plain);
    std::vector<double> plainPaste, plainType;
    for (int run = 0; run < 5; ++run) {
        plain.clear();
        QCoreApplication::processEvents();
        plainPaste.push_back(
            stall(&plain, [&] { QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier); }));
        plain.end(false);
        plainType.push_back(stall(&plain, [&] { QTest::keyClick(&plain, Qt::Key_X); }));
    }
    std::printf("field holds %lld characters\n", static_cast<long long>(main.Text1->text().size()));
    std::printf("%-40s %9.1f ms\n", "paste 2.7 MB (Ctrl+V)", median(paste));
    std::printf("%-40s %9.1f ms\n", "type one key at its end", median(type));
    std::printf("%-40s %9.1f ms\n", "Execute Program (window's thread)", median(execute));
    std::printf("%-40s %9.1f ms\n", "QLineEdit alone: paste", median(plainPaste));
    std::printf("%-40s %9.1f ms\n", "QLineEdit alone: type one key", median(plainType));
    std::printf("goal: no stall over 100 ms\n");
    unloadAllForms();
    return 0;
}
