/*
 * Reads a text file off the window's thread, keeping the text or the error message until takeText
 * collects it. begin starts the read through m_line and a 100 ms timer. tick emits slow while the
 * read runs past half a second, and arrived stores the outcome and emits stopped, then finished.
 * Callers take the result after finished: takeText throws a stored error once, or hands over the
 * text.
 */
#include "backgroundread.h"

#include "clock.h"
#include "error.h"
#include "loadtextfile.h"
#include "readpiece.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// A read is shown as slow after half a second; it is looked at this often.
constexpr double slowAfterSeconds = 0.5;
// tick emits slow on every tick once the half second has passed, not only once.
constexpr int tickMilliseconds = 100;

const QString readKind = QStringLiteral("text");
} // namespace

BackgroundRead::BackgroundRead(QObject *parent) : QObject(parent) {
    m_ticks.setInterval(tickMilliseconds);
    connect(&m_ticks, &QTimer::timeout, this, &BackgroundRead::tick);
}

BackgroundRead::~BackgroundRead() = default;

void BackgroundRead::start(const QString &path) {
    // A file read by path is shared, so a second request for it joins a read already running; its
    // origin comes from LoadTextFile.
    begin(path, true, [path] {
        Answer answer;
        answer.text = LoadTextFile(path, &answer.origin);
        return answer;
    });
}

void BackgroundRead::start(const QString &path, std::function<ReadText()> read) {
    // A caller's own reader is not shared and leaves the origin empty.
    begin(path, false, [read = std::move(read)] { return Answer{read(), {}}; });
}

void BackgroundRead::begin(const QString &path, bool shared, std::function<Answer()> read) {
    // Taken before run replaces the current read, so the superseded read can be reported once the
    // new one is running.
    const bool wasReading = isReading();
    m_text.reset();
    m_error.reset();
    m_path = path;
    m_startedAt = Timer();
    auto progress = std::make_shared<ReadProgress>();
    // The stop hook cancels through the shared progress object; progress reports -1 once the read
    // is past the volume, otherwise the bytes read.
    m_line.run<Answer>(
        {.path = QDir::current().absoluteFilePath(path),
         .kind = readKind,
         .shared = shared,
         .detail = path,
         .failure = {QCoreApplication::translate("OffThread", "The file %1 could not be read: %2."),
                     quoted(path)},
         .stop = [progress] { progress->cancel(); },
         .companion = progress,
         .progress = [progress] { return progress->pastVolume() ? -1 : progress->bytesRead(); }},
        [progress, read = std::move(read)] {
            // The scope holds the progress object for the read's whole run on the worker thread.
            const ReadProgressScope scope(progress.get());
            return read();
        },
        [this](Answer answer) { arrived(std::move(answer), {}); },
        [this](const QString &message) { arrived(std::nullopt, message); });
    // A read asked while the same one hangs shares its progress.
    m_progress = m_line.current().companion<ReadProgress>();
    m_ticks.start();
    // stopped is emitted after the new read has started, so a listener already sees it running.
    if (wasReading)
        emit stopped(); // the older read is superseded
}

void BackgroundRead::cancel() {
    if (!isReading())
        return;
    m_line.cancel();
    m_progress.reset();
    m_ticks.stop();
    emit stopped();
}

qint64 BackgroundRead::bytesRead() const {
    // Zero when no read runs.
    return m_progress && isReading() ? m_progress->bytesRead() : 0;
}

ReadText BackgroundRead::takeText() {
    // The error is checked first and cleared, so it is thrown only once.
    if (std::optional<QString> error = std::exchange(m_error, std::nullopt))
        throw RuntimeError(*error);
    std::optional<ReadText> text = std::exchange(m_text, std::nullopt);
    // An empty ReadText when nothing has arrived or the text was already taken.
    return text ? std::move(*text) : ReadText();
}

int BackgroundRead::threadsForTesting() {
    return offThreadWorkForTesting(readKind);
}

void BackgroundRead::arrived(std::optional<Answer> answer, const QString &error) {
    m_progress.reset();
    m_ticks.stop();
    // A failed read leaves an empty origin.
    m_origin = answer ? answer->origin : FileOrigin();
    if (answer)
        m_text = std::move(answer->text);
    else
        m_error = error;
    // stopped always comes before finished.
    emit stopped();
    emit finished();
}

void BackgroundRead::tick() {
    if (isReading() && Timer() - m_startedAt >= slowAfterSeconds)
        emit slow();
}
