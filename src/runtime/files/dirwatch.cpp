#include "dirwatch.h"

#include "error.h"
#include "filenames.h"
#include "offthread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<bool()> &pollingAllowed() {
    static std::function<bool()> allowed;
    return allowed;
}

// What changes the entries of a directory, or the directory itself.
constexpr uint32_t watchMask =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The directory the path leads to now, following links; {0, 0} when it leads to none.
std::pair<quint64, quint64> identity(const QString &path) {
    struct stat st {};
    const QByteArray native = encodeFileName(path);
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {0, 0};
    return {st.st_dev, st.st_ino};
}
} // namespace

// The kernel's side: one inotify instance, closed when the last holder lets go (a settling that
// hangs keeps it until it returns, so that its descriptor is never another file's).
struct DirectoryWatch::Kernel {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ~Kernel() {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {
// Off the window's thread: drops the watches no longer wanted, then looks every wanted path up
// again and watches anew each one that leads to another directory than before.
QList<DirectoryWatch::Watched> lookUp(int fd, QList<DirectoryWatch::Watched> wanted,
                                      const QSet<int> &unwanted, const QSet<int> &dead) {
    const auto held = [&](int descriptor, qsizetype except) {
        for (qsizetype i = 0; i < wanted.size(); ++i)
            if (i != except && wanted[i].descriptor == descriptor)
                return true;
        return false;
    };
    for (int descriptor : unwanted)
        if (!dead.contains(descriptor) && !held(descriptor, -1))
            ::inotify_rm_watch(fd, descriptor);
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        DirectoryWatch::Watched &w = wanted[i];
        if (dead.contains(w.descriptor))
            w.descriptor = -1; // the kernel dropped it: the directory went
        const auto [device, inode] = identity(w.path);
        const bool same = device == w.device && inode == w.inode;
        if (same && inode != 0 && w.descriptor >= 0)
            continue;
        // Asking again each time would only be refused again until the directory is another.
        if (same && w.refused)
            continue;
        if (w.descriptor >= 0 && !held(w.descriptor, i))
            ::inotify_rm_watch(fd, w.descriptor);
        w.descriptor = -1;
        w.device = device;
        w.inode = inode;
        w.refused = false;
        if (inode == 0)
            continue; // not there (yet): the parent's notice brings it back
        const int descriptor = ::inotify_add_watch(fd, encodeFileName(w.path), watchMask);
        if (descriptor >= 0)
            w.descriptor = descriptor;
        else if (errno == ENOENT || errno == ENOTDIR)
            w.device = w.inode = 0; // gone since it was looked up
        else
            w.refused = true; // though it is there: the kernel's limit of watches, most likely
    }
    return wanted;
}
} // namespace

DirectoryWatch::DirectoryWatch(QObject *parent, int intervalMs, int pollMs)
    : QObject(parent), m_kernel(std::make_shared<Kernel>()) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(intervalMs);
    m_poll.setInterval(pollMs);
    connect(&m_gather, &QTimer::timeout, this, [this] {
        m_changePending = true;
        settle();
    });
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (pollingAllowed() && !pollingAllowed()())
            return;
        m_changePending = true;
        settle();
    });
    if (m_kernel->fd >= 0) {
        m_notifier = new QSocketNotifier(m_kernel->fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &DirectoryWatch::notice);
    }
}

DirectoryWatch::~DirectoryWatch() {
    delete m_notifier; // before its descriptor can close
}

void DirectoryWatch::setPollingAllowed(std::function<bool()> allowed) {
    pollingAllowed() = std::move(allowed);
}

void DirectoryWatch::watch(const QString &directory, bool andParent) {
    QStringList wanted{directory};
    const QString parent = QFileInfo(directory).path();
    if (andParent && parent != directory)
        wanted.append(parent);
    QStringList now;
    for (const Watched &w : std::as_const(m_wanted))
        now.append(w.path);
    if (now == wanted) {
        settle();
        return;
    }
    for (const Watched &w : std::as_const(m_wanted))
        if (w.descriptor >= 0)
            m_unwanted.insert(w.descriptor);
    m_wanted.clear();
    for (const QString &path : wanted)
        m_wanted.append({path});
    m_ready = false; // a settling under way answers for the paths wanted before
    m_poll.stop();
    // A change noticed for the old directory says nothing about the new one, but it is left to
    // be told: the caller reads the new directory after this, and one more read is harmless.
    settle();
}

void DirectoryWatch::settle() {
    if (m_settling) {
        m_settleAgain = true;
        return;
    }
    m_settling = true;
    m_settleAgain = false;
    if (m_kernel->fd < 0) {
        // No inotify instance to be had: every path counts as refused.
        QList<Watched> refused = m_wanted;
        for (Watched &w : refused)
            w.refused = true;
        settled(refused);
        return;
    }
    const QString first = m_wanted.isEmpty() ? QString() : m_wanted.first().path;
    runOffThread<QList<Watched>>(
        this,
        {.path = first,
         .description =
             QCoreApplication::translate("OffThread", "Following the directory %1 for changes")
                 .arg(quoted(first))},
        [kernel = m_kernel, wanted = m_wanted, unwanted = std::exchange(m_unwanted, {}),
         dead = std::exchange(m_dead, {})] { return lookUp(kernel->fd, wanted, unwanted, dead); },
        [this](const QList<Watched> &result) { settled(result); },
        [this](const QString &message) {
            m_settling = false;
            emit failed(message);
        });
}

void DirectoryWatch::settled(const QList<Watched> &result) {
    m_settling = false;
    const auto samePaths = [&] {
        if (result.size() != m_wanted.size())
            return false;
        for (qsizetype i = 0; i < result.size(); ++i)
            if (result[i].path != m_wanted[i].path)
                return false;
        return true;
    };
    if (!samePaths()) {
        // Watched for paths no longer wanted: dropped by the next settling, which is due.
        for (const Watched &w : result)
            if (w.descriptor >= 0)
                m_unwanted.insert(w.descriptor);
    } else {
        m_wanted = result;
        const auto refusedOne = std::find_if(m_wanted.cbegin(), m_wanted.cend(),
                                             [](const Watched &w) { return w.refused; });
        if (refusedOne == m_wanted.cend()) {
            m_poll.stop();
        } else {
            if (!m_poll.isActive())
                m_poll.start();
            if (!std::exchange(m_toldRefused, true))
                emit refused(refusedOne->path);
        }
        if (!std::exchange(m_ready, true))
            emit ready();
    }
    if (m_settleAgain) {
        // What was noticed meanwhile is told once the watches have been looked up after it.
        settle();
        return;
    }
    if (std::exchange(m_changePending, false))
        emit changed();
}

void DirectoryWatch::notice() {
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(m_kernel->fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_IGNORED)
                m_dead.insert(event->wd); // the directory went, or its volume did
            any = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // Not restarted by later notices: a steady stream of changes still shows every interval.
    if (any && !m_gather.isActive())
        m_gather.start();
}
