#pragma once

#include "dirwatch.h"
#include "filesystem.h"

#include <QObject>
#include <QSharedPointer>

#include <optional>

// What one reading of a directory found.
struct DirectoryRead {
    quint64 number = 0; // which reading of its source this is, counting from 1
    DirectoryEntries entries;
    QString error;     // why it could not be read whole; empty when it was
    bool gone = false; // the path leads to no directory any more
    QString nearest;   // then: the nearest existing directory above it
};

// One directory's entries, read off the window's thread, and read again whenever the kernel says
// that it changed. The lists that show the same directory share one: it is watched once and read
// once per change, however many lists show it. The watch is set before the first reading, so
// that nothing made meanwhile is missed; both happen off the window's thread.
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
    // The directory whose watch the kernel refused, if it did (a list that comes to the source
    // later has not heard the refusal).
    QString refusedDirectory() const { return m_refused; }

  signals:
    void read(const DirectoryRead &result);
    void refused(const QString &directory); // the kernel follows it no more: see DirectoryWatch

  private:
    explicit DirectorySource(const QString &path);
    void start();
    void finish(DirectoryRead result);

    QString m_path;
    DirectoryWatch m_watch{this};
    quint64 m_started = 0; // the number of the latest reading started
    bool m_reading = false;
    bool m_readAgain = false; // a change came while reading: that reading may have missed it
    std::optional<DirectoryRead> m_latest;
    QString m_refused;
};

// Reads `path` as a source does: whole, or why not.
DirectoryRead readDirectoryOnce(const QString &path);
