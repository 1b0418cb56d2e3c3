#pragma once

#include "offthread.h"
#include "piecetable.h"
#include "wholefile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class ReadProgress;

// What a read of a text file produces: the text as the file's bytes.
using ReadText = PieceTable;

// "View Text File"'s reading: LoadTextFile off the window's thread (offthread.h), so that the
// windows answer events while a slow or hung file system keeps the read waiting. One read is
// current: starting another supersedes it and cancelling drops it, and the answer of a read that
// is no longer current is dropped when it comes. A read the system keeps blocked cannot be taken
// back from the kernel: its thread ends when the read returns, and its answer is dropped then.
class BackgroundRead : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundRead(QObject *parent = nullptr);
    ~BackgroundRead() override;

    // Reads the file at `path`; the same file asked again while its read hangs waits for that
    // read's answer.
    void start(const QString &path);
    // The same with the reading given: `read` runs off the window's thread, and what it raises
    // is the read's error.
    void start(const QString &path, std::function<ReadText()> read);
    void cancel();
    bool isReading() const { return m_line.isWaiting(); }

    // Of the current read, or of the one that `finished` announced.
    QString path() const { return m_path; }
    qint64 bytesRead() const;
    // The text of the read that `finished` announced; raises its RuntimeError when it failed.
    ReadText takeText();
    // Where that text stands against its file (no file: a read given by the caller).
    const FileOrigin &origin() const { return m_origin; }

    // Reads still going on, current or dropped; tests wait for them to end.
    static int threadsForTesting();

  signals:
    void finished(); // the current read has ended: its text or its error is there to take
    void slow();     // the current read has gone on for half a second; again every tick
    void stopped();  // the current read has ended, been cancelled or been superseded

  private:
    struct Answer {
        ReadText text;
        FileOrigin origin;
    };
    void begin(const QString &path, bool shared, std::function<Answer()> read);
    void arrived(std::optional<Answer> answer, const QString &error);
    void tick();

    OffThreadLine m_line{this};
    std::shared_ptr<ReadProgress> m_progress; // of the current read
    std::optional<ReadText> m_text;           // of the read `finished` announced, until taken
    std::optional<QString> m_error;
    FileOrigin m_origin;
    QString m_path;
    double m_startedAt = 0;
    QTimer m_ticks;
};
