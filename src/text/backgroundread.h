#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// "View Text File"'s reading: LoadTextFile on a thread of its own, so that the windows answer
// events while a slow or hung file system keeps the read waiting. One read is current: starting
// another supersedes it and cancelling drops it, and the result of a read that is no longer
// current is dropped when it comes (each result carries the number of the request it answers).
// A read the system keeps blocked cannot be taken back from the kernel: its thread ends when
// the read returns, and its result is dropped then.
class BackgroundRead : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundRead(QObject *parent = nullptr);
    ~BackgroundRead() override;

    void start(const QString &path);
    // The same with the reading given: `read` runs on the reading thread, and what it raises is
    // the read's error.
    void start(const QString &path, std::function<QString()> read);
    void cancel();
    bool isReading() const { return m_current != nullptr; }

    // Of the current read, or of the one that `finished` announced.
    QString path() const { return m_path; }
    qint64 bytesRead() const;
    // The text of the read that `finished` announced; raises its RuntimeError when it failed.
    QString takeText();

    // Threads still reading, current or dropped; tests wait for them to end.
    static int threadsForTesting();

  signals:
    void finished(); // the current read has ended: its text or its error is there to take
    void slow();     // the current read has gone on for half a second; again every tick
    void stopped();  // the current read has ended, been cancelled or been superseded

  private slots:
    void takeEnded();

  private:
    struct Request;
    struct Link;
    void arrived(const std::shared_ptr<Request> &request);
    void tick();
    void drop();

    std::shared_ptr<Link> m_link;
    std::shared_ptr<Request> m_current;
    std::shared_ptr<Request> m_done; // the one `finished` announced, until taken
    int m_lastNumber = 0;
    QString m_path;
    double m_startedAt = 0;
    QTimer m_ticks;
};
