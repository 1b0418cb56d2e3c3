#include "dirwatch.h"

#include "filenames.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {
std::function<bool()> &pollingAllowed() {
    static std::function<bool()> allowed;
    return allowed;
}

// The directory the path leads to now, following links; {0, 0} when it leads to none.
std::pair<quint64, quint64> identity(const QString &path) {
    struct stat st {};
    const QByteArray native = encodeFileName(path);
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {0, 0};
    return {st.st_dev, st.st_ino};
}
} // namespace

DirectoryWatch::DirectoryWatch(QObject *parent, int intervalMs, int pollMs) : QObject(parent) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(intervalMs);
    m_poll.setInterval(pollMs);
    connect(&m_gather, &QTimer::timeout, this, [this] {
        follow();
        emit changed();
    });
    // Not restarted by later notices: a steady stream of changes still shows every interval.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_gather.isActive())
            m_gather.start();
    });
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (pollingAllowed() && !pollingAllowed()())
            return;
        follow();
        emit changed();
    });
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
        follow();
        return;
    }
    if (const QStringList old = m_watcher.directories(); !old.isEmpty())
        m_watcher.removePaths(old);
    // A change noticed for the old directory says nothing about the new one, but the timer is
    // left to run: the caller reads the new directory after this, and one more read is harmless.
    m_poll.stop();
    m_wanted.clear();
    for (const QString &path : wanted)
        m_wanted.append({path});
    for (Watched &w : m_wanted)
        add(w);
}

void DirectoryWatch::follow() {
    const QStringList watched = m_watcher.directories();
    for (Watched &w : m_wanted) {
        const auto [device, inode] = identity(w.path);
        const bool same = watched.contains(w.path) && device == w.device && inode == w.inode;
        if (same && inode != 0)
            continue;
        // Asking again each time would only be refused again (and warned about) until the
        // directory is another one.
        if (w.refused && device == w.device && inode == w.inode)
            continue;
        if (watched.contains(w.path))
            m_watcher.removePath(w.path);
        add(w);
    }
}

void DirectoryWatch::add(Watched &w) {
    const auto [device, inode] = identity(w.path);
    w.device = device;
    w.inode = inode;
    w.refused = false;
    if (inode == 0)
        return; // not there (yet): the parent's notice brings it back
    if (m_watcher.addPath(w.path) || m_watcher.directories().contains(w.path))
        return;
    // Refused though the directory is there: the kernel's limit of watches, most likely.
    w.refused = true;
    if (!m_poll.isActive())
        m_poll.start();
    if (!std::exchange(m_toldRefused, true))
        emit refused(w.path);
}
