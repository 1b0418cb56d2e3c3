#include "dirwatch.h"

#include <QFileInfo>

DirectoryWatch::DirectoryWatch(QObject *parent, int intervalMs) : QObject(parent) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(intervalMs);
    connect(&m_gather, &QTimer::timeout, this, &DirectoryWatch::changed);
    // Not restarted by later notices: a steady stream of changes still shows every interval.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_gather.isActive())
            m_gather.start();
    });
}

void DirectoryWatch::watch(const QString &directory, bool andParent) {
    QStringList wanted{directory};
    const QString parent = QFileInfo(directory).path();
    if (andParent && parent != directory)
        wanted.append(parent);
    QStringList watched = m_watcher.directories();
    watched.sort();
    wanted.sort();
    if (watched == wanted)
        return;
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_gather.stop();
    m_watcher.addPaths(wanted);
}
