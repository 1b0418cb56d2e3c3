#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Follows one directory through the kernel's notifications (inotify): changed() says that its
// entries were created, removed or renamed, or that it is gone itself. Bursts are gathered: at
// most one changed() per `interval`, the first one `interval` after the first notice.
class DirectoryWatch : public QObject {
    Q_OBJECT
  public:
    explicit DirectoryWatch(QObject *parent, int intervalMs = 200);
    // Replaces what was watched. With `andParent`, changes of the parent count too: the only
    // notice of the directory itself being renamed is its parent's.
    void watch(const QString &directory, bool andParent = false);

  signals:
    void changed();

  private:
    QFileSystemWatcher m_watcher;
    QTimer m_gather;
};
