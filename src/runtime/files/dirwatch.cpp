#include "dirwatch.h"

#include "error.h"
#include "filenames.h"
#include "inotifyinstance.h"
#include "offthread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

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

// What writes to a file, or replaces or removes it.
constexpr uint32_t fileMask =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;

// The directory (or regular file) the path leads to now, following links; {0, 0} when it leads
// to none.
std::pair<quint64, quint64> identity(const QString &path, bool file) {
    struct stat st {};
    const QByteArray native = encodeFileName(path);
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 ||
        !(file ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode)))
        return {0, 0};
    return {st.st_dev, st.st_ino};
}
} // namespace

namespace {
// Off the window's thread: drops the watches no longer wanted, then looks every wanted path up
// again and watches anew each one that leads to another directory than before.
QList<DirectoryWatch::Watched> lookUp(InotifyHolder &holder, QList<DirectoryWatch::Watched> wanted,
                                      const QList<int> &unwanted) {
    for (int descriptor : unwanted)
        holder.drop(descriptor);
    for (DirectoryWatch::Watched &w : wanted) {
        if (w.descriptor >= 0 && !holder.isLive(w.descriptor)) {
            holder.drop(w.descriptor); // the kernel dropped it: the directory went
            w.descriptor = -1;
        }
        const auto [device, inode] = identity(w.path, w.file);
        const bool same = device == w.device && inode == w.inode;
        if (same && inode != 0 && w.descriptor >= 0)
            continue;
        // Asking again each time would only be refused again until the directory is another.
        if (same && w.refused)
            continue;
        if (w.descriptor >= 0)
            holder.drop(w.descriptor);
        w.descriptor = -1;
        w.device = device;
        w.inode = inode;
        w.refused = false;
        if (inode == 0)
            continue; // not there (yet): the parent's notice brings it back
        const int descriptor = holder.add(encodeFileName(w.path), w.file ? fileMask : watchMask);
        if (descriptor >= 0)
            w.descriptor = descriptor;
        else if (errno == ENOENT || errno == ENOTDIR)
            w.device = w.inode = 0; // gone since it was looked up
        else
            w.refused = true; // though it is there: the kernel's limit of watches, most likely
    }
    return wanted;
}

FailureText followingText(const QString &path) {
    return {QCoreApplication::translate("OffThread",
                                        "The directory %1 could not be followed for changes: %2."),
            quoted(path)};
}
} // namespace

DirectoryWatch::DirectoryWatch(QObject *parent, int intervalMs, int pollMs)
    : QObject(parent), m_instance(InotifyInstance::shared()), m_holder(m_instance->holder()) {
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
    connect(m_instance.get(), &InotifyInstance::noticed, this, &DirectoryWatch::noticed);
}

DirectoryWatch::~DirectoryWatch() {
    if (!m_holder)
        return;
    // Dropping a watch looks no path up, but it is a call on the kernel's watches all the same:
    // made off the window's thread, with those still being added when the settling under way
    // returns. With no thread to be had, they stay until the instance closes.
    const QString path = m_wanted.isEmpty() ? QString() : m_wanted.first().path;
    runOffThread<bool>(
        nullptr, {.path = path, .failure = followingText(path)},
        [holder = m_holder] {
            holder->dropAll();
            return true;
        },
        [](bool) {}, [](const QString &) {});
}

bool DirectoryWatch::isRefused() const {
    return std::any_of(m_wanted.cbegin(), m_wanted.cend(),
                       [](const Watched &w) { return w.refused; });
}

void DirectoryWatch::setPollingAllowed(std::function<bool()> allowed) {
    pollingAllowed() = std::move(allowed);
}

void DirectoryWatch::watch(const QString &directory, bool andParent) {
    QList<Watched> wanted{{directory}};
    const QString parent = QFileInfo(directory).path();
    if (andParent && parent != directory)
        wanted.append({parent});
    watchPaths(wanted);
}

void DirectoryWatch::watchFile(const QString &file) {
    watchPaths({{.path = file, .file = true}, {QFileInfo(file).path()}});
}

void DirectoryWatch::watchPaths(const QList<Watched> &wanted) {
    const auto same = [&] {
        if (wanted.size() != m_wanted.size())
            return false;
        for (qsizetype i = 0; i < wanted.size(); ++i)
            if (wanted[i].path != m_wanted[i].path || wanted[i].file != m_wanted[i].file)
                return false;
        return true;
    };
    if (same()) {
        settle();
        return;
    }
    for (const Watched &w : std::as_const(m_wanted))
        if (w.descriptor >= 0)
            m_unwanted.append(w.descriptor);
    m_wanted = wanted;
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
    if (!m_holder) {
        // No inotify instance to be had: every path counts as refused.
        QList<Watched> refused = m_wanted;
        for (Watched &w : refused)
            w.refused = true;
        settled(refused);
        return;
    }
    const QString first = m_wanted.isEmpty() ? QString() : m_wanted.first().path;
    runOffThread<QList<Watched>>(
        this, {.path = first, .failure = followingText(first)},
        [holder = m_holder, wanted = m_wanted, unwanted = std::exchange(m_unwanted, {})] {
            return lookUp(*holder, wanted, unwanted);
        },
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
                m_unwanted.append(w.descriptor);
    } else {
        m_wanted = result;
        // The kernel may have dropped a watch before this side knew it was there: heard of as
        // any notice of it would be.
        for (const Watched &w : std::as_const(m_wanted))
            if (w.descriptor >= 0 && !m_holder->isLive(w.descriptor))
                gather();
        const auto refusedOne = std::find_if(m_wanted.cbegin(), m_wanted.cend(),
                                             [](const Watched &w) { return w.refused; });
        if (refusedOne == m_wanted.cend()) {
            m_poll.stop();
        } else {
            if (!m_poll.isActive() && m_poll.interval() > 0)
                m_poll.start();
            if (!std::exchange(m_toldRefused, true)) {
                WatchRefusal refusal{.directory = refusedOne->path};
                if (!m_holder) {
                    const bool instances = m_instance->error() == EMFILE && m_instance->filesLeft();
                    refusal.limit = instances ? WatchRefusal::Instances : WatchRefusal::NoInstance;
                    refusal.error = m_instance->error();
                }
                emit refused(refusal);
            }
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

void DirectoryWatch::noticed(const QSet<int> &touched) {
    // -1: the kernel lost events, which may have been this watch's.
    if (touched.contains(-1) ||
        std::any_of(m_wanted.cbegin(), m_wanted.cend(),
                    [&](const Watched &w) { return touched.contains(w.descriptor); }))
        gather();
}

void DirectoryWatch::gather() {
    // Not restarted by later notices: a steady stream of changes still shows every interval.
    if (!m_gather.isActive())
        m_gather.start();
}
