#include "dirsource.h"

#include "error.h"
#include "filenames.h"
#include <QCoreApplication>
#include <QHash>

namespace {
// The sources alive, by path; only the window's thread touches it.
QHash<QString, QWeakPointer<DirectorySource>> &sources() {
    static QHash<QString, QWeakPointer<DirectorySource>> all;
    return all;
}

// The sources waiting for their watch or a reading, kept until it answers.
QHash<const DirectorySource *, QSharedPointer<DirectorySource>> &asking() {
    static QHash<const DirectorySource *, QSharedPointer<DirectorySource>> all;
    return all;
}
} // namespace

DirectoryRead readDirectoryOnce(const QString &path) {
    DirectoryRead result;
    try {
        result.entries = listDirectory(path);
    } catch (const RuntimeError &error) {
        result.error = error.message();
        if (!isDirectoryPath(path)) {
            result.gone = true;
            result.nearest = nearestExistingDirectory(path);
        }
    }
    return result;
}

QSharedPointer<DirectorySource> DirectorySource::follow(const QString &path) {
    if (QSharedPointer<DirectorySource> shared = sources().value(path).toStrongRef())
        return shared;
    // Deleted later: the last holder may let go while the source is still telling its news.
    QSharedPointer<DirectorySource> source(new DirectorySource(path), &QObject::deleteLater);
    sources().insert(path, source);
    asking().insert(source.get(), source); // until the watch is in place and the first reading in
    return source;
}

DirectorySource::DirectorySource(const QString &path) : m_path(path) {
    // FIXME: every change reads the whole directory again. A directory of a million entries that
    // gains one every 0.2 s keeps a processor busy (10.7-13.6 s of processor time in 11-13 s,
    // stalls of up to 0.3 s as a new list is shown; `bench_filewatch --trickle`); the names the
    // kernel reports with each change could be applied to the list instead.
    connect(&m_watch, &DirectoryWatch::changed, this, [this] {
        if (m_reading)
            m_readAgain = true;
        else
            start();
    });
    connect(&m_watch, &DirectoryWatch::refused, this, [this](const WatchRefusal &refusal) {
        m_refusal = refusal;
        emit refused(refusal);
    });
    // The watch could not be looked at (no thread, no memory): said as a reading that failed.
    connect(&m_watch, &DirectoryWatch::failed, this, [this](const QString &message) {
        if (m_reading)
            return; // the reading under way answers
        DirectoryRead result;
        result.error = message;
        finish(std::move(result));
    });
    // First the watch, then the reading: what changes after the reading began is then told.
    connect(&m_watch, &DirectoryWatch::ready, this, &DirectorySource::start);
    m_watch.watch(path, true);
}

DirectorySource::~DirectorySource() {
    auto it = sources().find(m_path);
    if (it != sources().end() && it->isNull())
        sources().erase(it);
}

void DirectorySource::start() {
    m_reading = true;
    m_readAgain = false;
    keepWhileAsking(true);
    // A newer reading voids an older one's answer, which may be older than what it will find.
    m_line.run<DirectoryRead>(
        {.path = m_path,
         .kind = QStringLiteral("directory"),
         .shared = true,
         .failure = {QCoreApplication::translate("OffThread",
                                                 "The directory %1 could not be read: %2."),
                     quoted(m_path)}},
        [path = m_path] { return readDirectoryOnce(path); },
        [this](const DirectoryRead &result) { finish(result); },
        [this](const QString &message) {
            DirectoryRead result;
            result.error = message;
            finish(std::move(result));
        });
}

void DirectorySource::keepWhileAsking(bool ask) {
    if (!ask) {
        // Let go later: this may be the last hold, and the source is still telling its news.
        QSharedPointer<DirectorySource> kept = asking().take(this);
        Q_UNUSED(kept);
        return;
    }
    if (asking().contains(this))
        return;
    if (QSharedPointer<DirectorySource> shared = sources().value(m_path).toStrongRef();
        shared.get() == this)
        asking().insert(this, shared);
}

void DirectorySource::finish(DirectoryRead result) {
    keepWhileAsking(false);
    m_reading = false;
    m_latest = result;
    emit read(result);
    if (m_readAgain)
        start();
}
