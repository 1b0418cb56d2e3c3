#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

// Follows one directory through the kernel's notifications (inotify): changed() says that its
// entries were created, removed or renamed, or that it is gone itself. Bursts are gathered: at
// most one changed() per `interval`, the first one `interval` after the first notice.
//
// The directory is followed by its path, not by the inode it had when the watch began: after
// every notice the watched paths are looked up again, and one that was removed and made again,
// or now leads somewhere else (replaced by a symbolic link), is watched anew.
//
// When the kernel refuses a watch (its limit of watches reached), refused() says so once and the
// directory is read again every `pollMs` instead, for as long as pollingAllowed() says yes.
class DirectoryWatch : public QObject {
    Q_OBJECT
  public:
    explicit DirectoryWatch(QObject *parent, int intervalMs = 200, int pollMs = 3000);
    // Replaces what was watched. With `andParent`, changes of the parent count too: a directory
    // made again under the same name is only seen in its parent.
    void watch(const QString &directory, bool andParent = false);
    bool isPolling() const { return m_poll.isActive(); }
    // Whether the slow re-reading may run now (the windows' layer says: while a window shows).
    static void setPollingAllowed(std::function<bool()> allowed);

  signals:
    void changed();
    void refused(const QString &directory);

  private:
    struct Watched {
        QString path;
        quint64 device = 0;
        quint64 inode = 0; // 0: the path did not lead to a directory
        bool refused = false;
    };
    void follow();
    void add(Watched &watched);

    QFileSystemWatcher m_watcher;
    QTimer m_gather;
    QTimer m_poll;
    QList<Watched> m_wanted;
    bool m_toldRefused = false;
};
