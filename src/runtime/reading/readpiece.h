#pragma once

#include <QString>

#include <atomic>

// What another thread may learn of a read and ask of it: how many bytes it has read, and to
// stop. A read reports to it while a ReadProgressScope on its thread names it.
class ReadProgress {
  public:
    qint64 bytesRead() const { return m_bytes.load(std::memory_order_relaxed); }
    // The read stops with a RuntimeError at its next piece or wait.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // The read asks nothing more of its file's volume: what is left is work in memory.
    bool pastVolume() const { return m_pastVolume.load(std::memory_order_relaxed); }

  private:
    friend qsizetype readPiece(int, char *, qsizetype, qint64, const QString &, bool);
    friend void restartReadProgress();
    friend void readProgressPastVolume();
    std::atomic<qint64> m_bytes = 0;
    std::atomic<bool> m_pastVolume = false;
    std::atomic<bool> m_cancelled = false;
};

// Reads on this thread report to `progress` (none: null) for as long as the scope lives.
class ReadProgressScope {
  public:
    explicit ReadProgressScope(ReadProgress *progress);
    ~ReadProgressScope();
    ReadProgressScope(const ReadProgressScope &) = delete;
    ReadProgressScope &operator=(const ReadProgressScope &) = delete;

  private:
    ReadProgress *m_previous;
};
// The progress that reads on this thread report to; another thread that takes part in the same
// read opens a scope with it.
ReadProgress *currentReadProgress();
// The file is read again from its start: the bytes read count from 0.
void restartReadProgress();
// The read on this thread has all it needs of the file: the rest is work in memory.
void readProgressPastVolume();

// Reads up to `size` bytes into `into`, from the file's position (`offset` < 0) or at `offset`:
// the count, 0 at the end. Retries after signals. A descriptor without blocking that has
// nothing to read yet is waited for, but never longer than a few seconds without a byte: files
// of the system that report size 0 (/proc, /sys) are read so, and some of them wait for data
// that may never come (/proc/kmsg). Raises RuntimeError naming `path` when the read fails,
// waits too long or is cancelled. `counted`: the bytes count in the current progress.
qsizetype readPiece(int fd, char *into, qsizetype size, qint64 offset, const QString &path,
                    bool counted = true);

// The message for a read that failed with `err`.
QString readFailedMessage(const QString &path, int err);

// Tests shorten the longest wait without data (0 for the usual).
void setReadWaitLimitForTesting(double seconds);
