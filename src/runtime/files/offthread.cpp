#include "offthread.h"

#include <QMetaObject>

#include <condition_variable>
#include <deque>
#include <system_error>
#include <thread>

namespace {
// Threads of our own rather than QThreadPool's: the handing over of work is then made with
// locks the thread checker sees.
class Pool {
  public:
    void start(std::function<void()> work) {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
        // Every piece of work waiting gets a thread of its own while there are fewer than the
        // most: one that hangs must not keep the next waiting.
        if (static_cast<int>(m_queue.size()) > m_idle && m_threads < maxThreads) {
            try {
                std::thread([this] { serve(); }).detach();
                ++m_threads;
            } catch (const std::system_error &) {
                // FIXME: no thread to be had; the work waits for one that is already running,
                // and waits for good if there is none.
            }
        }
        m_wake.notify_one();
    }

  private:
    static constexpr int maxThreads = 16;

    void serve() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return !m_queue.empty(); });
            --m_idle;
            std::function<void()> work = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    int m_threads = 0;
    int m_idle = 0;
};
} // namespace

void startOffThread(std::function<void()> work) {
    static Pool *const pool = new Pool;
    pool->start(std::move(work));
}

namespace offThreadDetail {
Handover::Handover(QObject *receiver, Job job) : m_receiver(receiver) {
    {
        const std::lock_guard lock(m_mutex);
        m_job = std::move(job);
    }
    startOffThread([this] { run(); });
}

void Handover::run() {
    Job job;
    {
        const std::lock_guard lock(m_mutex);
        job = std::move(m_job);
    }
    std::function<void()> deliver = job();
    job = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        m_deliver = std::move(deliver);
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void Handover::deliver() {
    std::function<void()> deliver;
    {
        const std::lock_guard lock(m_mutex);
        deliver = std::move(m_deliver);
    }
    if (m_receiver && deliver)
        deliver();
    deleteLater();
}
} // namespace offThreadDetail
