#include "offthread.h"

#include "error.h"
#include "filesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using offThreadDetail::Answer;

// How often the window's thread looks for work that has gone on too long.
constexpr int lookMilliseconds = 200;

std::function<void(const QString &)> &notice() {
    static std::function<void(const QString &)> hook;
    return hook;
}
} // namespace

namespace offThreadDetail {
struct Task;

struct Ask {
    QPointer<QObject> receiver;
    bool hasReceiver = false;
    std::function<void(const Answer &, bool last)> done;
    std::function<void(const QString &)> failed;
    std::shared_ptr<Task> task; // until answered or withdrawn
};

struct Task {
    OffThreadWork what;
    QString key; // kind and path, for shared work
    std::function<Answer()> work;
    quint64 order = 0;
    // The window's thread only.
    std::vector<std::shared_ptr<Ask>> asks;
    bool stopAsked = false;
    // Guarded by the scheduler's mutex.
    // Resolving: its path's links are being followed, on a thread, to find its volume.
    enum class State { Unsorted, Resolving, Queued, Running, Ended } state = State::Unsorted;
    QString volume;     // the device, "major:minor"
    QString mountPoint; // where it is mounted, for the user
    Clock::time_point startedAt;
    // The window's thread, under the mutex: the last progress seen, and when it last changed.
    qint64 progress = 0;
    Clock::time_point movedAt;
    bool held = false;
    Answer answer;
    std::optional<QString> error;
};
} // namespace offThreadDetail

namespace {
using offThreadDetail::Ask;
using offThreadDetail::Task;

struct MountPoint {
    QString path;
    QString device;
};

// The mount table, read again when older than a second: a volume mounted since is then known
// soon enough, and the table is not read for every piece of work.
class MountTable {
  public:
    MountPoint volumeOf(const QString &path) {
        const std::lock_guard lock(m_mutex);
        if (m_mounts.isEmpty() || Clock::now() - m_readAt > std::chrono::seconds(1)) {
            QFile file(QStringLiteral("/proc/self/mountinfo"));
            if (file.open(QIODevice::ReadOnly))
                m_mounts = parseMountInfo(file.readAll());
            m_readAt = Clock::now();
        }
        const qsizetype holding = mountHolding(m_mounts, path);
        if (holding < 0)
            return {QStringLiteral("/"), QStringLiteral("/")};
        return {m_mounts[holding].mountPoint, m_mounts[holding].device};
    }
    // A mount point is a directory, never a link: the walk need not ask the volume above it.
    bool isMountPoint(const QString &path) {
        const std::lock_guard lock(m_mutex);
        return std::any_of(m_mounts.cbegin(), m_mounts.cend(),
                           [&](const Mount &m) { return m.mountPoint == path; });
    }

  private:
    std::mutex m_mutex;
    QList<Mount> m_mounts;
    Clock::time_point m_readAt;
};

struct Volume {
    std::deque<std::shared_ptr<Task>> waiting;
    int running = 0;
    bool told = false;
};

class Scheduler;

// Lives on the window's thread for the program's run: told of answers by an event (the answers
// themselves pass through the scheduler's mutex, which the thread checker sees, not through Qt's
// queue), and it looks at the running work every moment.
class PostOffice : public QObject {
  public:
    static constexpr QEvent::Type answered = QEvent::User;

    explicit PostOffice(Scheduler *scheduler) : m_scheduler(scheduler) {
        m_look.setInterval(lookMilliseconds);
        connect(&m_look, &QTimer::timeout, this, &PostOffice::look);
    }
    void look();
    void startLooking() {
        if (!m_look.isActive())
            m_look.start();
    }

  protected:
    // The only event of our own posted here is `answered`, and it carries nothing: its coming is
    // the news, the answers wait in the scheduler's outbox. Qt reads its type before calling this,
    // so our code never touches an event made on a worker thread (Qt's posting lock is invisible
    // to ThreadSanitizer, which would see such a read as a race).
    void customEvent(QEvent *) override;

  private:
    Scheduler *m_scheduler;
    QTimer m_look;
};

class Scheduler {
  public:
    static Scheduler &instance() {
        // Never destroyed: a thread held in the kernel may still come back to it at the end.
        static Scheduler *const scheduler = new Scheduler;
        return *scheduler;
    }

    std::shared_ptr<Ask> submit(QObject *receiver, OffThreadWork what, std::function<Answer()> work,
                                std::function<void(const Answer &, bool last)> done,
                                std::function<void(const QString &)> failed) {
        auto ask = std::make_shared<Ask>();
        ask->receiver = receiver;
        ask->hasReceiver = receiver != nullptr;
        ask->done = std::move(done);
        ask->failed = std::move(failed);
        const QString key = what.kind + u'\n' + what.path + u'\n' + what.detail;
        if (what.shared) {
            std::shared_ptr<Task> task = m_shared.value(key).lock();
            if (task && !task->stopAsked && waitsOnHeldWork(*task)) {
                ask->task = task;
                task->asks.push_back(ask);
                return ask;
            }
        }
        auto task = std::make_shared<Task>();
        task->what = std::move(what);
        task->key = key;
        task->work = std::move(work);
        task->order = ++m_orders;
        task->asks.push_back(ask);
        ask->task = task;
        if (task->what.shared)
            m_shared.insert(key, task);
        {
            const std::lock_guard lock(m_mutex);
            m_unsorted.push_back(task);
            ++m_counts[task->what.kind];
            provideThreads();
        }
        m_office->startLooking();
        return ask;
    }

    void withdraw(const std::shared_ptr<Ask> &ask) {
        const std::shared_ptr<Task> task = std::exchange(ask->task, nullptr);
        ask->done = nullptr;
        ask->failed = nullptr;
        if (!task)
            return;
        std::erase(task->asks, ask);
        if (!task->asks.empty() || std::exchange(task->stopAsked, true))
            return;
        if (m_shared.value(task->key).lock() == task)
            m_shared.remove(task->key);
        bool running = false;
        {
            const std::lock_guard lock(m_mutex);
            if (task->state == Task::State::Unsorted || task->state == Task::State::Resolving) {
                std::erase(m_unsorted, task); // one that resolves leaves m_running by itself
                ended(*task);
            } else if (task->state == Task::State::Queued) {
                std::erase(m_volumes[task->volume].waiting, task);
                ended(*task);
            } else {
                running = task->state == Task::State::Running;
            }
        }
        if (running && task->what.stop)
            task->what.stop();
    }

    // The window's thread: the answers handed over since the last time.
    void deliverAll() {
        std::deque<std::shared_ptr<Task>> outbox;
        {
            const std::lock_guard lock(m_mutex);
            outbox.swap(m_outbox);
        }
        for (const std::shared_ptr<Task> &task : outbox)
            deliver(task);
    }

    // The window's thread: every answer to the task's askers that are still there.
    void deliver(const std::shared_ptr<Task> &task) {
        if (m_shared.value(task->key).lock() == task)
            m_shared.remove(task->key);
        Answer answer;
        std::optional<QString> error;
        {
            const std::lock_guard lock(m_mutex);
            answer = std::move(task->answer);
            error = std::move(task->error);
        }
        const std::vector<std::shared_ptr<Ask>> asks = std::move(task->asks);
        std::vector<std::shared_ptr<Ask>> told;
        for (const std::shared_ptr<Ask> &ask : asks) {
            ask->task.reset();
            if (!ask->hasReceiver || ask->receiver)
                told.push_back(ask); // the others' receivers are gone
        }
        for (size_t i = 0; i < told.size(); ++i) {
            const auto done = std::exchange(told[i]->done, nullptr);
            const auto failed = std::exchange(told[i]->failed, nullptr);
            if (told[i]->hasReceiver && !told[i]->receiver)
                continue; // gone while an earlier one was told
            if (error && failed)
                failed(*error);
            else if (!error && done)
                done(answer, i + 1 == told.size());
        }
        for (const std::shared_ptr<Ask> &ask : asks) {
            ask->done = nullptr;
            ask->failed = nullptr;
        }
    }

    // The window's thread: marks the work that has gone on too long as held, names the volumes
    // that do not answer, and makes threads for the work the held ones leave waiting. Says
    // whether there is work still to be looked at.
    bool look() {
        QStringList silent;
        bool anyRunning = false;
        {
            const std::lock_guard lock(m_mutex);
            const Clock::time_point now = Clock::now();
            for (const std::shared_ptr<Task> &task : m_running) {
                anyRunning = true;
                if (task->volume.isEmpty())
                    continue; // its walk has not yet asked a volume
                if (task->what.progress) {
                    const qint64 progress = task->what.progress();
                    if (progress < 0 || progress != task->progress) {
                        task->progress = progress;
                        task->movedAt = now;
                    }
                }
                const double seconds = std::chrono::duration<double>(now - lastSign(*task)).count();
                // Work that moves again is no longer held: it counts against the shared
                // limit once more.
                const bool held = seconds >= m_limits.heldAfterSeconds;
                if (held != task->held) {
                    task->held = held;
                    m_held += held ? 1 : -1;
                }
                Volume &volume = m_volumes[task->volume];
                if (seconds >= m_limits.silentAfterSeconds && !std::exchange(volume.told, true))
                    silent.append(task->mountPoint);
            }
            provideThreads();
            anyRunning = anyRunning || !m_unsorted.empty();
        }
        for (const QString &mountPoint : std::as_const(silent)) {
            if (notice())
                notice()(QCoreApplication::translate(
                             "OffThread",
                             "The volume %1 does not answer. What the program asks of it waits "
                             "until it does; the rest goes on.")
                             .arg(quoted(mountPoint)));
        }
        return anyRunning;
    }

    void setLimits(const OffThreadLimits &limits) {
        const std::lock_guard lock(m_mutex);
        m_limits = limits;
        for (auto &[device, volume] : m_volumes)
            volume.told = false;
        m_wake.notify_all(); // the idle threads wait as long as the new limits say
    }
    void setNoThreads(bool none) { m_noThreads = none; }
    int workOfKind(const QString &kind) {
        const std::lock_guard lock(m_mutex);
        return m_counts.value(kind);
    }
    int threads() {
        const std::lock_guard lock(m_mutex);
        return m_threads;
    }

  private:
    Scheduler() {
        // Made on the window's thread: the first work is always asked there.
        m_office = new PostOffice(this);
        m_office->moveToThread(QCoreApplication::instance() ? QCoreApplication::instance()->thread()
                                                            : QThread::currentThread());
    }

    // Whether asking for the same work again should wait for this task's answer: it is held in
    // the kernel, or waits behind work that is. Work that answers as usual is asked anew, so that
    // the answer is as new as the asking (a file changed meanwhile, a program started twice).
    bool waitsOnHeldWork(const Task &task) {
        const std::lock_guard lock(m_mutex);
        const Clock::time_point heldSince =
            Clock::now() - std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(m_limits.heldAfterSeconds));
        if (task.state == Task::State::Running)
            return lastSign(task) <= heldSince;
        if (task.state != Task::State::Queued)
            return false;
        return std::any_of(m_running.begin(), m_running.end(), [&](const auto &running) {
            return running->volume == task.volume && lastSign(*running) <= heldSince;
        });
    }

    // Under the mutex: when the running work last showed that it is not held (began, or moved).
    static Clock::time_point lastSign(const Task &task) {
        return std::max(task.startedAt, task.movedAt);
    }

    // Under the mutex: the work a thread could take now.
    qsizetype takeable() const {
        qsizetype count = static_cast<qsizetype>(m_unsorted.size());
        for (const auto &[device, volume] : m_volumes)
            count += std::min<qsizetype>(static_cast<qsizetype>(volume.waiting.size()),
                                         std::max(0, m_limits.threadsPerVolume - volume.running));
        return count;
    }

    // Under the mutex: a thread for each piece of work that could run and has none, while the
    // threads not held are fewer than the shared limit.
    void provideThreads() {
        qsizetype wanted = takeable() - m_idle - m_starting;
        bool failedOne = false;
        QString reason;
        for (; wanted > 0 && m_threads - m_held < m_limits.sharedThreads; --wanted) {
            try {
                if (m_noThreads)
                    throw std::system_error(EAGAIN, std::generic_category());
                std::thread([this] { serve(); }).detach();
                ++m_threads;
                ++m_starting;
            } catch (const std::system_error &e) {
                failedOne = true;
                reason = systemReason(e.code().value());
                break;
            }
        }
        if (m_idle > 0)
            m_wake.notify_all();
        if (!failedOne || m_threads > m_held)
            return; // a thread that is not held takes it in time
        // No thread at all to take the work that waits: it fails, with the reason.
        std::vector<std::shared_ptr<Task>> failing(m_unsorted.begin(), m_unsorted.end());
        m_unsorted.clear();
        for (auto &[device, volume] : m_volumes) {
            if (volume.running > 0)
                continue; // the thread held there takes it when it comes back
            failing.insert(failing.end(), volume.waiting.begin(), volume.waiting.end());
            volume.waiting.clear();
        }
        for (const std::shared_ptr<Task> &task : failing) {
            task->error = task->what.failure.because(noThreadReason(reason));
            handOver(task);
        }
    }

    // Under the mutex: the next piece of work a volume may run, the oldest first.
    std::shared_ptr<Task> nextRunnable() {
        Volume *from = nullptr;
        for (auto &[device, volume] : m_volumes) {
            if (volume.waiting.empty() || volume.running >= m_limits.threadsPerVolume)
                continue;
            if (!from || volume.waiting.front()->order < from->waiting.front()->order)
                from = &volume;
        }
        if (!from)
            return nullptr;
        std::shared_ptr<Task> task = std::move(from->waiting.front());
        from->waiting.pop_front();
        return task;
    }

    // Under the mutex: the task's answer or failure goes to the window's thread.
    void handOver(const std::shared_ptr<Task> &task) {
        task->state = Task::State::Ended;
        m_outbox.push_back(task);
        if (m_outbox.size() == 1)
            QCoreApplication::postEvent(m_office, new QEvent(PostOffice::answered));
        ended(*task);
    }

    // Under the mutex: the task's thread has let it go.
    void ended(Task &task) {
        task.state = Task::State::Ended;
        if (--m_counts[task.what.kind] == 0)
            m_counts.remove(task.what.kind);
    }

    void serve() {
        std::unique_lock lock(m_mutex);
        --m_starting;
        for (;;) {
            std::shared_ptr<Task> task = nextRunnable();
            if (!task && !m_unsorted.empty()) {
                task = std::move(m_unsorted.front());
                m_unsorted.pop_front();
                sort(task, lock);
                continue;
            }
            if (!task) {
                // A thread without work waits a while for more, then ends.
                ++m_idle;
                const Clock::time_point idleSince = Clock::now();
                const auto idleEnd = [this, idleSince] {
                    return idleSince + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(m_limits.idleEndSeconds));
                };
                bool hasWork = false;
                for (;;) {
                    hasWork = !m_unsorted.empty() || takeable() > 0;
                    if (hasWork || Clock::now() >= idleEnd())
                        break;
                    m_wake.wait_until(lock, idleEnd());
                }
                --m_idle;
                if (!hasWork) {
                    --m_threads;
                    return;
                }
                continue;
            }
            run(task, lock);
        }
    }

    // Under the mutex, let go while the volumes are asked: puts the task in the queue of the
    // volume its path leads to. The walk counts as running work on the volume it asks at each
    // step, so that a readlink held there is seen and named as any other call.
    void sort(const std::shared_ptr<Task> &task, std::unique_lock<std::mutex> &lock) {
        task->state = Task::State::Resolving;
        task->startedAt = task->movedAt = Clock::now();
        m_running.push_back(task);
        QString path = task->what.path;
        lock.unlock();
        if (!path.isEmpty() && !QDir::isAbsolutePath(path))
            path = QDir::current().absoluteFilePath(path);
        std::optional<MountPoint> heldOn;
        const auto asking = [&](const QString &directory, const QString &entry) {
            if (m_mountTable.isMountPoint(entry))
                return LinkStep::NotALink;
            const MountPoint volume = m_mountTable.volumeOf(directory);
            const std::lock_guard relock(m_mutex);
            if (task->state != Task::State::Resolving)
                return LinkStep::Stop; // withdrawn: the rest of the walk is not needed
            task->volume = volume.device;
            task->mountPoint = volume.path;
            task->startedAt = Clock::now();
            // The way goes through a volume whose work is held: the links there cannot be read
            // either, and the work waits in that volume's queue.
            if (isHeld(volume.device, *task)) {
                heldOn = volume;
                return LinkStep::Stop;
            }
            return LinkStep::Read;
        };
        const QString resolved = path.isEmpty() ? path : followLinks(path, asking);
        const MountPoint volume = heldOn ? *heldOn : m_mountTable.volumeOf(resolved);
        lock.lock();
        m_running.remove(task);
        if (std::exchange(task->held, false))
            --m_held;
        if (task->state != Task::State::Resolving)
            return; // withdrawn meanwhile
        task->volume = volume.device;
        task->mountPoint = volume.path;
        task->state = Task::State::Queued;
        m_volumes[task->volume].waiting.push_back(task);
    }

    // Under the mutex: whether work other than `self` on the volume has gone without a sign for
    // the time after which it counts as held.
    bool isHeld(const QString &device, const Task &self) const {
        const Clock::time_point heldSince =
            Clock::now() - std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(m_limits.heldAfterSeconds));
        return std::any_of(m_running.begin(), m_running.end(), [&](const auto &running) {
            return running.get() != &self && running->volume == device &&
                   lastSign(*running) <= heldSince;
        });
    }

    void run(const std::shared_ptr<Task> &task, std::unique_lock<std::mutex> &lock) {
        Volume &volume = m_volumes[task->volume];
        ++volume.running;
        task->state = Task::State::Running;
        task->startedAt = Clock::now();
        task->movedAt = task->startedAt;
        m_running.push_back(task);
        std::function<Answer()> work = std::move(task->work);
        lock.unlock();
        Answer answer;
        std::optional<QString> error;
        bool outOfMemory = false;
        try {
            answer = work();
        } catch (const RuntimeError &e) {
            error = e.message();
        } catch (const std::bad_alloc &) {
            outOfMemory = true; // the message is made below, once the work's memory is free
        } catch (const std::exception &e) {
            error = failedMessage(task->what.failure, &e);
        } catch (...) {
            error = failedMessage(task->what.failure, nullptr);
        }
        try {
            work = nullptr;
            if (outOfMemory) {
                const std::bad_alloc noMemory;
                error = failedMessage(task->what.failure, &noMemory);
            }
        } catch (const std::bad_alloc &) {
            error = task->what.failure.subject; // names the work, at least
        }
        lock.lock();
        m_running.remove(task);
        --volume.running;
        if (task->held)
            --m_held;
        task->answer = std::move(answer);
        task->error = std::move(error);
        handOver(task);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Task>> m_unsorted;
    std::map<QString, Volume> m_volumes;
    std::list<std::shared_ptr<Task>> m_running;
    std::deque<std::shared_ptr<Task>> m_outbox; // answers on their way to the window's thread
    QHash<QString, int> m_counts;               // queued or running, by kind
    int m_threads = 0;
    int m_starting = 0;
    int m_idle = 0;
    int m_held = 0;
    OffThreadLimits m_limits;
    MountTable m_mountTable;
    std::atomic<bool> m_noThreads = false;
    // The window's thread only.
    QHash<QString, std::weak_ptr<Task>> m_shared;
    quint64 m_orders = 0;
    PostOffice *m_office = nullptr;
};

void PostOffice::customEvent(QEvent *) {
    m_scheduler->deliverAll();
}

void PostOffice::look() {
    if (!m_scheduler->look())
        m_look.stop();
}
} // namespace

namespace offThreadDetail {
std::shared_ptr<Ask> submit(QObject *receiver, OffThreadWork what, std::function<Answer()> work,
                            std::function<void(const Answer &, bool last)> done,
                            std::function<void(const QString &)> failed) {
    return Scheduler::instance().submit(receiver, std::move(what), std::move(work), std::move(done),
                                        std::move(failed));
}

void withdraw(const std::shared_ptr<Ask> &ask) {
    if (ask)
        Scheduler::instance().withdraw(ask);
}

bool isPending(const std::shared_ptr<Ask> &ask) {
    return ask && ask->task;
}

std::shared_ptr<void> companionOf(const std::shared_ptr<Ask> &ask) {
    return ask && ask->task ? ask->task->what.companion : nullptr;
}
} // namespace offThreadDetail

void setOffThreadNotice(std::function<void(const QString &)> hook) {
    notice() = std::move(hook);
}

void setOffThreadLimitsForTesting(const OffThreadLimits &limits) {
    Scheduler::instance().setLimits(limits);
}

void setNoThreadsForTesting(bool none) {
    Scheduler::instance().setNoThreads(none);
}

int offThreadWorkForTesting(const QString &kind) {
    return Scheduler::instance().workOfKind(kind);
}

int offThreadThreadsForTesting() {
    return Scheduler::instance().threads();
}
