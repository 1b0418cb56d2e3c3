#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class InotifyHolder;
class InotifyInstance;

// Why the kernel does not follow a directory.
struct WatchRefusal {
    enum Limit {
        Watches,   // its limit of watches (most likely)
        Instances, // the user's limit of inotify instances: no instance could be made
        NoInstance // no instance could be made for another reason: `error` says which
    };
    QString directory;
    Limit limit = Watches;
    int error = 0;
};

// Follows one directory through the kernel's notifications (inotify): changed() says that its
// entries were created, removed or renamed, or that it is gone itself. Bursts are gathered: at
// most one changed() per `interval`, the first one `interval` after the first notice.
//
// The directory is followed by its path, not by the inode it had when the watch began: after
// every notice the watched paths are looked up again, and one that was removed and made again,
// or now leads somewhere else (replaced by a symbolic link), is watched anew.
//
// Setting a watch looks the path up, which a hung network volume can keep waiting for good, so
// the watches are set and looked up again off the window's thread, one settling at a time:
// ready() says that the watch asked for is in place, and changed() comes only once the watches
// have been looked up again, so that whoever reads the directory then is told of what follows.
//
// Every watch of the program shares one inotify instance (InotifyInstance). When the kernel
// refuses a watch (its limit of watches reached), or no instance can be made, refused() says so
// once and the directory is read again every `pollMs` instead, for as long as pollingAllowed()
// says yes (`pollMs` 0: never).
//
// watchFile() follows a regular file the same way, by its name: changed() also says that the
// file was written to, and its directory is watched with it, so that a file removed, or replaced
// under its name (a log rotated), is seen and the new one watched.
class DirectoryWatch : public QObject {
    Q_OBJECT
  public:
    explicit DirectoryWatch(QObject *parent, int intervalMs = 200, int pollMs = 3000);
    ~DirectoryWatch() override;
    // Replaces what was watched. With `andParent`, changes of the parent count too: a directory
    // made again under the same name is only seen in its parent.
    void watch(const QString &directory, bool andParent = false);
    // Replaces what was watched by a file and its directory.
    void watchFile(const QString &file);
    bool isPolling() const { return m_poll.isActive(); }
    // Whether the watch last asked for is in place (or refused).
    bool isReady() const { return m_ready; }
    // Whether the kernel refused to watch a path of those last asked for.
    bool isRefused() const;
    // Whether the slow re-reading may run now (the windows' layer says: while a window shows).
    static void setPollingAllowed(std::function<bool()> allowed);

    // One watched path, as last looked up.
    struct Watched {
        QString path;
        quint64 device = 0;
        quint64 inode = 0; // 0: the path did not lead to a directory
        int descriptor = -1;
        bool refused = false;
        bool file = false; // a regular file, not a directory
    };

  signals:
    void ready();
    void changed();
    void refused(const WatchRefusal &refusal);
    void failed(const QString &message); // the watches could not be looked at (no thread, say)

  private:
    void watchPaths(const QList<Watched> &wanted);
    void settle();
    void settled(const QList<Watched> &result);
    void noticed(const QSet<int> &touched);
    void gather();

    std::shared_ptr<InotifyInstance> m_instance;
    std::shared_ptr<InotifyHolder> m_holder; // null when no instance could be made
    QTimer m_gather;
    QTimer m_poll;
    QList<Watched> m_wanted;
    QList<int> m_unwanted; // watches to drop at the next settling, once for each hold
    bool m_settling = false;
    bool m_settleAgain = false;
    bool m_changePending = false; // changed() is due once the settling under way ends
    bool m_ready = false;
    bool m_toldRefused = false;
};
