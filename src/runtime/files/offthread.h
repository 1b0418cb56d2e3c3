#pragma once

#include "error.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

// Work off the window's thread, in one place. Everything that may touch a volume (reading and
// watching directories, the mount table, reading files, looking programs up, the data files)
// runs here, so that a volume that never answers costs a thread and nothing else:
//  - Each volume (by its device number) gets a few threads at most; the rest of its work waits in
//    a queue of its own, so that work on a volume that answers never waits behind one that does
//    not. The threads of all volumes together are limited too, but a thread whose work has gone
//    on for more than a moment counts as held in the kernel, and no longer against that limit.
//  - Work that can be shared (the same kind on the same path) is not asked again while the first
//    asking is held: asked again then, it waits for the same answer.
//  - A volume whose work has neither answered nor moved (see `progress`) for a few seconds is
//    named to the user, once. Work that is slow but moving is not held.
//  - When no thread can be had, or memory runs out inside the work, the asker gets a message
//    that names the work; the work is never done on the window's thread instead.
// Answers come on the window's thread, and only to askers that are still there.
//
// The volume of a path is the one it leads to once its symbolic links are followed (read one
// component at a time with readlink, which asks each volume on the way for the link alone),
// found in the mount table. A path whose way goes through a volume whose work is held waits in
// that volume's queue without asking it again.

// What a piece of work asks of the system.
struct OffThreadWork {
    // The absolute path it looks at: its volume decides which threads may take it.
    QString path = {};
    // With `shared`, work of the same kind on the same path (and with the same detail, where the
    // path alone does not say what the work is: a whole command line) asked while the first is
    // held in the kernel (or waits behind work that is) waits for the first one's answer.
    QString kind = {};
    bool shared = false;
    QString detail = {};
    // Tells the user of its failure: "The directory %1 could not be read: %2." with "/x".
    FailureText failure = {};
    // Asks the work to stop, on the window's thread, once nobody waits for its answer.
    std::function<void()> stop = {};
    // Shared by everyone who waits for the same work (how far a read is, say): the first
    // asker's, whatever the later ones bring.
    std::shared_ptr<void> companion = {};
    // How far the work has got, asked on the window's thread now and then: a count that changes
    // while the work moves (the bytes a read has delivered), or a negative one once the work
    // asks nothing more of its volume (it only computes). Work that moved within the last
    // moments is slow, not held, and its volume is not named as silent. Without it, work counts
    // as held from the time it began.
    std::function<qint64()> progress = {};
};

namespace offThreadDetail {
using Answer = std::shared_ptr<const void>;
struct Ask;
// `done` is told whether its asker is the last to get the answer, which it may then take.
std::shared_ptr<Ask> submit(QObject *receiver, OffThreadWork what, std::function<Answer()> work,
                            std::function<void(const Answer &, bool last)> done,
                            std::function<void(const QString &)> failed);
void withdraw(const std::shared_ptr<Ask> &ask);
bool isPending(const std::shared_ptr<Ask> &ask);
std::shared_ptr<void> companionOf(const std::shared_ptr<Ask> &ask);
} // namespace offThreadDetail

// One asking, on the window's thread.
class OffThreadRequest {
  public:
    OffThreadRequest() = default;
    explicit OffThreadRequest(std::shared_ptr<offThreadDetail::Ask> ask) : m_ask(std::move(ask)) {}
    // The answer is dropped; the work is asked to stop if nobody else waits for it, or taken
    // out of its queue if it has not begun.
    void cancel() { offThreadDetail::withdraw(std::exchange(m_ask, nullptr)); }
    // Asked, and neither answered nor cancelled.
    bool isPending() const { return offThreadDetail::isPending(m_ask); }
    template <typename C> std::shared_ptr<C> companion() const {
        return std::static_pointer_cast<C>(offThreadDetail::companionOf(m_ask));
    }

  private:
    std::shared_ptr<offThreadDetail::Ask> m_ask;
};

// Runs `work` off the window's thread. Its answer goes to `done` on the window's thread; a
// RuntimeError it raises, or the failure to run it at all, goes to `failed` as a message. Neither
// is called when `receiver` is gone by then (null: no receiver to wait for).
// The last asker to get the answer gets it moved (a text of megabytes is not copied); the
// others, who waited for the same shared work, get copies.
template <typename T>
OffThreadRequest runOffThread(QObject *receiver, OffThreadWork what, std::function<T()> work,
                              std::function<void(T)> done,
                              std::function<void(const QString &)> failed) {
    return OffThreadRequest(offThreadDetail::submit(
        receiver, std::move(what),
        [work = std::move(work)]() -> offThreadDetail::Answer {
            return std::make_shared<T>(work());
        },
        [done = std::move(done)](const offThreadDetail::Answer &answer, bool last) {
            // Made as a T that is not const (above): it may be moved from.
            T &value = *static_cast<T *>(const_cast<void *>(answer.get()));
            if (last)
                done(std::move(value));
            else
                done(value);
        },
        std::move(failed)));
}

// The requests of one asker, of which only the latest counts: a newer request voids the answer
// to an older one (and asks its work to stop, unless someone else waits for it).
class OffThreadLine {
  public:
    explicit OffThreadLine(QObject *receiver) : m_receiver(receiver) {}
    ~OffThreadLine() { cancel(); }
    OffThreadLine(const OffThreadLine &) = delete;
    OffThreadLine &operator=(const OffThreadLine &) = delete;

    template <typename T>
    void run(OffThreadWork what, std::function<T()> work, std::function<void(T)> done,
             std::function<void(const QString &)> failed) {
        // Asked before the older one is let go: asking for the same shared work again then
        // keeps it going rather than stopping it and starting it anew.
        OffThreadRequest older =
            std::exchange(m_current, runOffThread<T>(m_receiver, std::move(what), std::move(work),
                                                     std::move(done), std::move(failed)));
        older.cancel();
    }
    void cancel() { std::exchange(m_current, {}).cancel(); }
    bool isWaiting() const { return m_current.isPending(); }
    const OffThreadRequest &current() const { return m_current; }

  private:
    QObject *m_receiver;
    OffThreadRequest m_current;
};

// The numbers of one asker's requests, where the answers come some other way (a signal): a
// newer request voids the older ones. The window's thread only.
class RequestNumbers {
  public:
    quint64 next() { return ++m_latest; }
    bool isLatest(quint64 request) const { return request == m_latest; }
    void voidAll() { ++m_latest; }

  private:
    quint64 m_latest = 0;
};

// Where the volume messages go (the program's one reporting path); called on the window's thread.
void setOffThreadNotice(std::function<void(const QString &message)> notice);

// For tests: the limits, and the times after which work counts as held and its volume as silent.
struct OffThreadLimits {
    int threadsPerVolume = 3;
    int sharedThreads = 8;
    double heldAfterSeconds = 1;
    double silentAfterSeconds = 5;
    double idleEndSeconds = 10; // a thread without work ends after this long
};
void setOffThreadLimitsForTesting(const OffThreadLimits &limits);
// No thread can be made while this is set, as when the system has none left.
void setNoThreadsForTesting(bool none);
// Work of this kind whose thread has not yet handed its answer over (queued or running).
int offThreadWorkForTesting(const QString &kind);
// The threads made and not ended.
int offThreadThreadsForTesting();
