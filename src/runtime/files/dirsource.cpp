#include "dirsource.h"

#include "error.h"
#include "filenames.h"
#include "offthread.h"

#include <QHash>

namespace {
// The sources alive, by path; only the window's thread touches it.
QHash<QString, QWeakPointer<DirectorySource>> &sources() {
    static QHash<QString, QWeakPointer<DirectorySource>> all;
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
    return source;
}

DirectorySource::DirectorySource(const QString &path) : m_path(path) {
    connect(&m_watch, &DirectoryWatch::changed, this, [this] {
        if (m_reading)
            m_readAgain = true;
        else
            start();
    });
    connect(&m_watch, &DirectoryWatch::refused, this, [this](const QString &directory) {
        m_refused = directory;
        emit refused(directory);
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
    const quint64 number = ++m_started;
    runOffThread<DirectoryRead>(
        this,
        [path = m_path, number] {
            DirectoryRead result = readDirectoryOnce(path);
            result.number = number;
            return result;
        },
        [this](DirectoryRead result) { finish(std::move(result)); });
}

void DirectorySource::finish(DirectoryRead result) {
    if (result.number != m_started)
        return; // a newer reading is under way; this one may be older than what it will find
    m_reading = false;
    m_latest = result;
    emit read(result);
    if (m_readAgain)
        start();
}
