#include "offthread.h"

#include <QThreadPool>

void startOffThread(std::function<void()> work) {
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(16);
        return p;
    }();
    pool->start(std::move(work));
}
