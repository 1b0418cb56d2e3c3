#pragma once

#include "textsearch.h"

#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>

// A text as a find bar searches it: its bytes (TextRuns) and where they lie in the text the text
// box shows (positions in UTF-16 units, every line end counted as CR LF). Read on the searching
// thread only; it stays as it was whatever the text box does meanwhile.
class TextSnapshot : public TextRuns {
  public:
    virtual qint64 byteOfPosition(qint64 pos) const = 0;
    virtual qint64 positionOfByte(qint64 byte) const = 0;
    // The line (from 0) that holds the byte.
    virtual qint64 lineOfByte(qint64 byte) const = 0;
};

// Runs a find bar's searches off the window's thread, one finding, one count and one look for
// the matches in view at a time: a newer one stops the older one of its kind, whose result
// never arrives. Results come back on the thread that owns the runner, as signals. Where PCRE2
// gave up on a line (a pattern that backtracks without end), the results say which.
class FindRunner : public QObject {
    Q_OBJECT
  public:
    using Snapshot = std::shared_ptr<const TextSnapshot>;
    enum class Direction { Next, Previous };

    struct Found {
        qint64 from = -1; // positions in the text; -1 when there is no match
        qint64 to = -1;
        qint64 fromByte = -1;
        bool wrapped = false;
        qint64 gaveUpLine = -1; // the first line given up on in the way (from 0), or -1
    };
    struct Counted {
        qint64 total = 0;
        qint64 before = 0;               // matches that start before the position asked about
        std::vector<qint64> starts;      // their bytes, when there are not too many
        std::vector<qint64> gaveUpLines; // lines given up on (from 0; the first few), in order
    };
    // Parts of the text, as positions [from, to): the lines in view (of a long line, the part
    // in view).
    using Ranges = std::vector<std::pair<qint64, qint64>>;
    struct Highlights {
        Ranges ranges; // those asked about
        Ranges matches;
        std::vector<qint64> gaveUpLines;
    };

    explicit FindRunner(QObject *parent = nullptr) : QObject(parent) {}
    ~FindRunner() override;

    // The next match from `position` on, or the one before it (the text's end or start passed
    // when there is none).
    void find(Snapshot text, SearchPattern pattern, Direction direction, qint64 position);
    // Every match, in parts on every core; `position` is the start of the match now shown.
    void count(Snapshot text, SearchPattern pattern, qint64 position);
    // The matches that start in each range (each from a line's start, or inside a long line).
    void highlight(Snapshot text, SearchPattern pattern, Ranges ranges);
    // Stops them all, and their results never arrive.
    void stop();
    // Starts kept by a count at most.
    static constexpr size_t keptStarts = 1 << 20;

  signals:
    void found(const FindRunner::Found &result);
    void counted(const FindRunner::Counted &result);
    void highlighted(const FindRunner::Highlights &result);

  private:
    struct Job {
        std::shared_ptr<std::atomic<bool>> cancel;
        void stop();
    };
    template <typename Work> void start(Job &job, Work work);
    Job m_find;
    Job m_count;
    Job m_highlight;
    // Searches not yet ended, stopped ones included: the runner waits for them as it goes.
    struct Running {
        std::mutex mutex;
        std::condition_variable idle;
        int count = 0;
    };
    std::shared_ptr<Running> m_running = std::make_shared<Running>();
};
