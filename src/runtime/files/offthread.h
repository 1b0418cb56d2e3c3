#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// The threads that read directories and the mount table, so that a slow or hung file system
// never holds up the window. A pool of its own, larger than the processors: a read that hangs
// (a network volume whose server is gone) keeps its thread, and the next read must not wait for
// it. The pool is never destroyed, so that such a thread cannot hold up the program's end.
void startOffThread(std::function<void()> work);

// Runs `work` on that pool and hands its result to `done` on the window's thread, unless
// `receiver` is gone by then.
template <typename T>
void runOffThread(QObject *receiver, std::function<T()> work, std::function<void(T)> done) {
    auto target = std::make_shared<QPointer<QObject>>(receiver); // read on the window's thread only
    startOffThread([target, work = std::move(work), done = std::move(done)]() mutable {
        auto result = std::make_shared<T>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, result, done = std::move(done)] {
                if (*target)
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}
