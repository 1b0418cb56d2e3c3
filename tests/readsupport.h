#pragma once

#include "backgroundread.h"

#include <QCoreApplication>
#include <QTest>

// "View Text File" reads on a thread of its own: waits until every read has ended and its
// result has reached the windows (shown, or reported).
inline void waitForReads() {
    QTRY_COMPARE(BackgroundRead::threadsForTesting(), 0);
    QCoreApplication::processEvents(); // the result, posted before the thread ended
}
