#include "events.h"

#include "x11.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

void WaitForEvents(double seconds) {
    // A coarse timer may fire several percent early; a precise one wakes us on time.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000.0)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WaitUntilOnScreen(QWidget *window, double seconds) {
    // Asked again every second: a window manager starting at the same time as the program (both
    // started with the desktop session) may have dropped the first request.
    constexpr qint64 askAgainMs = 1000;
    QElapsedTimer waited;
    waited.start();
    const qint64 limit = static_cast<qint64>(seconds * 1000);
    qint64 nextAsking = askAgainMs;
    while (window->isVisible() &&
           !(window->windowHandle() && window->windowHandle()->isExposed()) &&
           waited.elapsed() < limit) {
        if (waited.elapsed() >= nextAsking) {
            askToMapAgain(window);
            nextAsking = waited.elapsed() + askAgainMs;
        }
        WaitForEvents(static_cast<double>(std::min(limit, nextAsking) - waited.elapsed()) / 1000.0);
    }
}
