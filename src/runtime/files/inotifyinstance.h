#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>

class QSocketNotifier;

namespace inotifyDetail {
struct Kernel;
}

// One follower's watches on the program's inotify instance. The kernel gives every watch of one
// directory in one instance the same descriptor, so each holder's watches are counted, and the
// kernel's watch goes only when the last holder of it drops it. Any thread; adding looks the
// path up, which a hung volume can keep waiting, so it belongs off the window's thread.
class InotifyHolder {
  public:
    explicit InotifyHolder(std::shared_ptr<inotifyDetail::Kernel> kernel);
    ~InotifyHolder();
    InotifyHolder(const InotifyHolder &) = delete;
    InotifyHolder &operator=(const InotifyHolder &) = delete;

    // The descriptor of the watch, or -1 with errno set.
    int add(const QByteArray &path, uint32_t mask);
    // Lets go of one watch this holder added (nothing when it holds none of that descriptor).
    void drop(int descriptor);
    // Lets go of every watch, and of those still being added: the holder is done.
    void dropAll();
    // Whether the kernel still has the watch (it drops one itself when its directory goes).
    bool isLive(int descriptor) const;

  private:
    std::shared_ptr<inotifyDetail::Kernel> m_kernel;
    // Guarded by the kernel's mutex: how often this holder holds each descriptor (a directory
    // and its parent can be one when a link leads back).
    QHash<int, int> m_held;
    bool m_done = false;
};

// The program's one inotify instance, on the window's thread. The kernel limits the instances
// of each user (fs.inotify.max_user_instances, often 128) apart from the watches, so however many
// directories are followed, they share this one instance: its descriptor, and its notifier,
// which tells every follower which watches saw something. It lives while anyone holds it; a
// holder whose adding hangs in the kernel keeps the descriptor open until it returns, so that
// the number is never another file's meanwhile.
class InotifyInstance : public QObject {
    Q_OBJECT
  public:
    // The instance, made when none lives. The window's thread only.
    static std::shared_ptr<InotifyInstance> shared();
    ~InotifyInstance() override;

    // Why there is no instance (the errno of inotify_init1); 0 when there is one.
    int error() const { return m_error; }
    // With EMFILE: whether the process could still open files, so that what was reached is the
    // user's limit of instances, not the process's limit of open files.
    bool filesLeft() const { return m_filesLeft; }
    // A holder of watches on it; null when there is no instance.
    std::shared_ptr<InotifyHolder> holder() const;

  signals:
    // The watches that saw something since the last time (-1: the kernel lost events, which may
    // have been any watch's), among them those that the kernel dropped (IN_IGNORED: the
    // directory went, or its volume did), which no holder holds any more.
    void noticed(const QSet<int> &touched);

  private:
    InotifyInstance();
    void read();

    std::shared_ptr<inotifyDetail::Kernel> m_kernel;
    QSocketNotifier *m_notifier = nullptr;
    int m_error = 0;
    bool m_filesLeft = false;
};
