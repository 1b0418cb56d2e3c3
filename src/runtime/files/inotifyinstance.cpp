#include "inotifyinstance.h"

#include <QSocketNotifier>

#include <cerrno>
#include <mutex>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

// The instance's descriptor and the count of every watch's holders, shared by the window's
// thread and the threads that add and drop watches; closed when the last of them lets go.
struct inotifyDetail::Kernel {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::mutex mutex;
    // Guarded by the mutex from here on.
    QHash<int, int> holders; // descriptor -> holds, for the watches the kernel has
    // A watch dropped while someone was adding may be the very one the kernel gave that adder
    // (the same directory): the adder sees it here and asks again. Kept only while adding.
    int adding = 0;
    quint64 dropCount = 0;
    QHash<int, quint64> droppedAt; // descriptor -> dropCount after it was dropped

    ~Kernel() {
        if (fd >= 0)
            ::close(fd);
    }
    void dropped(int descriptor) {
        holders.remove(descriptor);
        ++dropCount;
        if (adding > 0)
            droppedAt.insert(descriptor, dropCount);
    }
    void release(int descriptor) {
        const auto it = holders.find(descriptor);
        if (it == holders.end())
            return; // the kernel dropped it already
        if (--*it == 0) {
            ::inotify_rm_watch(fd, descriptor); // looks no path up
            dropped(descriptor);
        }
    }
};

using inotifyDetail::Kernel;

InotifyHolder::InotifyHolder(std::shared_ptr<Kernel> kernel) : m_kernel(std::move(kernel)) {}

InotifyHolder::~InotifyHolder() = default;

int InotifyHolder::add(const QByteArray &path, uint32_t mask) {
    Kernel &k = *m_kernel;
    // Bounded: only a race lost again and again (a watch of the same directory dropped by
    // another holder each time) asks more than twice.
    for (int attempt = 0;; ++attempt) {
        quint64 before;
        {
            const std::lock_guard lock(k.mutex);
            ++k.adding;
            before = k.dropCount;
        }
        // Not under the lock: the look-up may hang, and must keep no one else waiting.
        const int descriptor = ::inotify_add_watch(k.fd, path.constData(), mask);
        const int error = errno;
        const std::lock_guard lock(k.mutex);
        const auto dropped = k.droppedAt.constFind(descriptor);
        const bool gone = dropped != k.droppedAt.cend() && *dropped > before;
        if (--k.adding == 0)
            k.droppedAt.clear();
        if (descriptor < 0) {
            errno = error;
            return -1;
        }
        if (gone && attempt < 8)
            continue; // the kernel's watch it gave may be gone since
        ++k.holders[descriptor];
        if (m_done)
            k.release(descriptor); // nobody wants it any more
        else
            ++m_held[descriptor];
        return descriptor;
    }
}

void InotifyHolder::drop(int descriptor) {
    const std::lock_guard lock(m_kernel->mutex);
    const auto it = m_held.find(descriptor);
    if (it == m_held.end())
        return;
    if (--*it == 0)
        m_held.erase(it);
    m_kernel->release(descriptor);
}

void InotifyHolder::dropAll() {
    const std::lock_guard lock(m_kernel->mutex);
    m_done = true;
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
        for (int n = 0; n < it.value(); ++n)
            m_kernel->release(it.key());
    m_held.clear();
}

bool InotifyHolder::isLive(int descriptor) const {
    const std::lock_guard lock(m_kernel->mutex);
    return m_kernel->holders.contains(descriptor);
}

namespace {
// The window's thread only.
std::weak_ptr<InotifyInstance> &current() {
    static std::weak_ptr<InotifyInstance> instance;
    return instance;
}
} // namespace

std::shared_ptr<InotifyInstance> InotifyInstance::shared() {
    std::shared_ptr<InotifyInstance> instance = current().lock();
    // One that could not be made is asked for again: the limit may have room by now.
    if (!instance || instance->error() != 0) {
        instance.reset(new InotifyInstance);
        current() = instance;
    }
    return instance;
}

InotifyInstance::InotifyInstance() : m_kernel(std::make_shared<Kernel>()) {
    if (m_kernel->fd < 0) {
        m_error = errno;
        if (m_error == EMFILE) {
            // EMFILE says either limit was reached: a descriptor of another kind tells which.
            const int probe = ::eventfd(0, EFD_CLOEXEC);
            m_filesLeft = probe >= 0;
            if (probe >= 0)
                ::close(probe);
        }
        return;
    }
    m_notifier = new QSocketNotifier(m_kernel->fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InotifyInstance::read);
}

InotifyInstance::~InotifyInstance() {
    delete m_notifier; // before its descriptor can close
}

std::shared_ptr<InotifyHolder> InotifyInstance::holder() const {
    if (m_error != 0)
        return nullptr;
    return std::make_shared<InotifyHolder>(m_kernel);
}

void InotifyInstance::read() {
    alignas(inotify_event) char buffer[4096];
    QSet<int> touched;
    QSet<int> dropped;
    for (;;) {
        const ssize_t n = ::read(m_kernel->fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            touched.insert(event->wd);
            if (event->mask & IN_IGNORED)
                dropped.insert(event->wd);
            else if (event->mask & IN_Q_OVERFLOW)
                touched.insert(-1); // events were lost: every watch may have seen something
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (!dropped.isEmpty()) {
        const std::lock_guard lock(m_kernel->mutex);
        for (int descriptor : std::as_const(dropped))
            m_kernel->dropped(descriptor);
    }
    if (!touched.isEmpty())
        emit noticed(touched);
}
