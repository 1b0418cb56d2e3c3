#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>

// The threads that read directories and the mount table, so that a slow or hung file system
// never holds up the window. A pool of its own, larger than the processors: a read that hangs
// (a network volume whose server is gone) keeps its thread, and the next read must not wait for
// it. The pool is never destroyed, so that such a thread cannot hold up the program's end.
void startOffThread(std::function<void()> work);

namespace offThreadDetail {
// Carries one piece of work to a reading thread and its result back to the window's thread.
// Both ways go through its own mutex, never through Qt's queues alone: the thread checker does
// not see the locking inside Qt, and a result handed over only through a posted event would
// look to it like a race (and be one, were Qt's queue ever less strict).
class Handover : public QObject {
    Q_OBJECT
  public:
    // `job` runs on a reading thread and returns what is to run on the window's thread.
    using Job = std::function<std::function<void()>()>;
    Handover(QObject *receiver, Job job);

  private slots:
    void deliver();

  private:
    void run();

    std::mutex m_mutex;
    Job m_job;                       // guarded by m_mutex
    std::function<void()> m_deliver; // guarded by m_mutex
    QPointer<QObject> m_receiver;    // the window's thread only
};
} // namespace offThreadDetail

// Runs `work` on that pool and hands its result to `done` on the window's thread, unless
// `receiver` is gone by then.
template <typename T>
void runOffThread(QObject *receiver, std::function<T()> work, std::function<void(T)> done) {
    new offThreadDetail::Handover(
        receiver,
        [work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
            auto result = std::make_shared<T>(work());
            return [result, done = std::move(done)] { done(std::move(*result)); };
        });
}
