/*
 * Runs finds, counts and highlights on the global thread pool through start(), which first stops
 * the previous job of the same kind by setting its cancel flag, then counts the new job in the
 * shared Running record. Each job gets its own flag and a reply function that posts a result back
 * to the runner's thread, where the result is dropped if the flag was set meanwhile. The
 * destructor stops every job and waits for that count to reach zero, so no worker still calls into
 * a runner that is gone.
 */
#include "findrunner.h"

#include <QThread>
#include <QThreadPool>

void FindRunner::Job::stop() {
    // cancel is null for a job never started or already stopped; the worker keeps its own copy of
    // the flag, so dropping this one does not hide the stop from it.
    if (cancel)
        cancel->store(true);
    cancel.reset();
}

FindRunner::~FindRunner() {
    // The searches read nothing of the runner's, but they report to it: wait for them to end.
    stop();
    std::unique_lock lock(m_running->mutex);
    // Workers hold their own copy of Running, so its mutex stays alive while the last one unlocks
    // after notifying.
    m_running->idle.wait(lock, [this] { return m_running->count == 0; });
}

void FindRunner::stop() {
    m_find.stop();
    m_count.stop();
    m_highlight.stop();
}

template <typename Work> void FindRunner::start(Job &job, Work work) {
    job.stop();
    // A fresh flag for each search, so the stopped one stays stopped whatever the new one does.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    job.cancel = cancel;
    {
        const std::lock_guard lock(m_running->mutex);
        // Counted before the job is queued, so the destructor cannot miss a job that has not
        // started yet.
        ++m_running->count;
    }
    QThreadPool::globalInstance()->start([this, cancel, running = m_running, work] {
        work(*cancel, [this, cancel](auto report) {
            // Back on the runner's thread, and only if no newer search has taken its place.
            QMetaObject::invokeMethod(this, [cancel, report = std::move(report)] {
                // Checked again there: a stop made after the search ended but before delivery
                // still suppresses the result.
                if (!cancel->load())
                    report();
            });
        });
        const std::lock_guard lock(running->mutex);
        if (--running->count == 0)
            running->idle.notify_all();
    });
}

void FindRunner::find(Snapshot text, SearchPattern pattern, Direction direction, qint64 position) {
    start(m_find, [this, text = std::move(text), pattern = std::move(pattern), direction,
                   position](const std::atomic<bool> &cancel, auto reply) {
        TextSearch search(pattern, *text, &cancel);
        search.setParts(QThread::idealThreadCount());
        const qint64 at = text->byteOfPosition(position);
        const TextSearch::Found got =
            direction == Direction::Next ? search.nextWrapping(at) : search.previousWrapping(at);
        // A cancelled search sends no reply; start() still lowers the running count.
        if (search.cancelled())
            return;
        Found result;
        if (got.match.isValid()) {
            result = {text->positionOfByte(got.match.from), text->positionOfByte(got.match.to),
                      got.match.from, got.wrapped};
        }
        // gaveUpAt is -1 when PCRE2 gave up on no line.
        if (got.gaveUpAt >= 0)
            result.gaveUpLine = text->lineOfByte(got.gaveUpAt);
        reply([this, result] { emit found(result); });
    });
}

void FindRunner::count(Snapshot text, SearchPattern pattern, qint64 position) {
    start(m_count, [this, text = std::move(text), pattern = std::move(pattern),
                    position](const std::atomic<bool> &cancel, auto reply) {
        const TextSearch search(pattern, *text, &cancel);
        TextSearch::Count got =
            search.count(text->byteOfPosition(position), QThread::idealThreadCount(), keptStarts);
        if (got.cancelled)
            return;
        auto result =
            std::make_shared<Counted>(Counted{got.total, got.before, std::move(got.starts), {}});
        for (const qint64 at : got.gaveUpAt) {
            const qint64 line = text->lineOfByte(at);
            // Only an entry equal to the previous one is skipped, so several given-up bytes on one
            // line give that line once.
            if (result->gaveUpLines.empty() || result->gaveUpLines.back() != line)
                result->gaveUpLines.push_back(line);
        }
        reply([this, result] { emit counted(*result); });
    });
}

void FindRunner::highlight(Snapshot text, SearchPattern pattern, Ranges ranges) {
    start(m_highlight, [this, text = std::move(text), pattern = std::move(pattern),
                        ranges = std::move(ranges)](const std::atomic<bool> &cancel, auto reply) {
        const TextSearch search(pattern, *text, &cancel);
        auto result = std::make_shared<Highlights>();
        result->ranges = ranges;
        for (const auto &[from, to] : ranges) {
            search.forEach(
                text->byteOfPosition(from), text->byteOfPosition(to),
                [&](TextSearch::Match m) {
                    result->matches.emplace_back(text->positionOfByte(m.from),
                                                 text->positionOfByte(m.to));
                    // True keeps the search going through every match in the range.
                    return true;
                },
                [&](qint64 at) {
                    const qint64 line = text->lineOfByte(at);
                    if (result->gaveUpLines.empty() || result->gaveUpLines.back() != line)
                        result->gaveUpLines.push_back(line);
                });
        }
        // Checked after every range, so a stop during any of them discards the whole result.
        if (search.cancelled())
            return;
        reply([this, result] { emit highlighted(*result); });
    });
}
