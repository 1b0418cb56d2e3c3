#pragma once

#include "dirwatch.h"
#include "filesystem.h"
#include "offthread.h"

#include <QObject>
#include <QSharedPointer>

#include <optional>

// What one reading of a directory found.
struct DirectoryRead {
    DirectoryEntries entries;
    QString error;     // why it could not be read whole; empty when it was
    bool gone = false; // the path leads to no directory any more
    QString nearest;   // then: the nearest existing directory above it
};

// One directory's entries, read off the window's thread, and read again whenever the kernel says
// that it changed. The lists that show the same directory share one: it is watched once and read
// once per change, however many lists show it. The watch is set before the first reading, so
// that nothing made meanwhile is missed; both happen off the window's thread. A source whose
// watch or reading has not answered yet stays while that lasts, even with nobody holding it:
// asking for the same directory again then waits for the same answer instead of asking anew,
// so that a volume that does not answer costs one thread however often it is opened.
class DirectorySource : public QObject {
    Q_OBJECT
  public:
    // The source of `path`, shared while anyone holds it.
    static QSharedPointer<DirectorySource> follow(const QString &path);
    ~DirectorySource() override;
    QString path() const { return m_path; }
    // The last reading that finished; none before the first.
    const std::optional<DirectoryRead> &latest() const { return m_latest; }
    bool isReading() const { return m_reading; }
    // The kernel's refusal to watch, if it refused (a list that comes to the source later has
    // not heard it).
    const std::optional<WatchRefusal> &refusal() const { return m_refusal; }

  signals:
    void read(const DirectoryRead &result);
    void refused(const WatchRefusal &refusal); // the kernel follows it no more: see DirectoryWatch

  private:
    explicit DirectorySource(const QString &path);
    void start();
    void finish(DirectoryRead result);
    void keepWhileAsking(bool asking);

    QString m_path;
    DirectoryWatch m_watch{this};
    OffThreadLine m_line{this};
    bool m_reading = false;
    bool m_readAgain = false; // a change came while reading: that reading may have missed it
    std::optional<DirectoryRead> m_latest;
    std::optional<WatchRefusal> m_refusal;
};

// Reads `path` as a source does: whole, or why not.
DirectoryRead readDirectoryOnce(const QString &path);
