#include "events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    QElapsedTimer waited;
    waited.start();
    const qint64 limit = static_cast<qint64>(seconds * 1000);
    while (window->isVisible() &&
           !(window->windowHandle() && window->windowHandle()->isExposed()) &&
           waited.elapsed() < limit)
        WaitForEvents(static_cast<double>(limit - waited.elapsed()) / 1000.0);
}
