#include "busypointer.h"

#include "x11.h"

#include <QApplication>

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    flushWindowSystem(); // the work that follows handles no events, so nothing else would send it
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}
