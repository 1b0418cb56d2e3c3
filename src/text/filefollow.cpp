#include "filefollow.h"

#include "dirwatch.h"
#include "error.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Notices of a file being written are gathered this long: well inside the 200 ms in which an
// appended line is to show, and not a look at the file for every write.
constexpr int gatherMs = 40;
} // namespace

FileFollow::FileFollow(QObject *parent)
    // No polling: a file the kernel will not watch is not followed.
    : QObject(parent), m_watch(new DirectoryWatch(this, gatherMs, 0)) {
    connect(m_watch, &DirectoryWatch::changed, this, &FileFollow::look);
    // What was written between the reading and the watch's start is looked for once it stands.
    connect(m_watch, &DirectoryWatch::ready, this, &FileFollow::look);
    connect(m_watch, &DirectoryWatch::failed, this, &FileFollow::failed);
    connect(m_watch, &DirectoryWatch::refused, this, &FileFollow::watchChanged);
    connect(m_watch, &DirectoryWatch::ready, this, &FileFollow::watchChanged);
}

void FileFollow::setFile(const QString &path, const FileOrigin &origin) {
    m_path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    m_origin = origin;
    ++m_state;
    m_toldChanged = m_toldGone = m_waitingForRead = false;
    if (origin.inode == 0)
        return; // no file to follow
    m_watch->watchFile(m_path);
    if (m_watch->isReady())
        look();
}

bool FileFollow::isReady() const {
    return m_watch->isReady();
}

bool FileFollow::isRefused() const {
    return m_watch->isRefused();
}

void FileFollow::setFollowing(bool following) {
    if (following == m_following)
        return;
    m_following = following;
    ++m_state;
    m_toldChanged = false;
    if (following)
        look(); // what came while it was off
}

void FileFollow::look() {
    if (m_path.isEmpty() || m_origin.inode == 0 || m_waitingForRead)
        return;
    if (m_looking) {
        m_lookAgain = true;
        return;
    }
    m_looking = true;
    m_lookAgain = false;
    runOffThread<FollowedRead>(
        this,
        {.path = m_path,
         .kind = QStringLiteral("follow"),
         .failure = {QCoreApplication::translate("OffThread", "The file %1 could not be read: %2."),
                     quoted(m_path)}},
        [path = m_path, origin = m_origin, grow = m_following] {
            return readFollowed(path, origin, grow);
        },
        [this, state = m_state](FollowedRead read) {
            m_looking = false;
            // Taken only when nothing changed the state it was asked in.
            if (state == m_state)
                looked(std::move(read));
            else
                m_lookAgain = true;
            if (std::exchange(m_lookAgain, false))
                look();
        },
        [this](const QString &message) {
            m_looking = false;
            emit failed(message);
        });
}

void FileFollow::looked(FollowedRead read) {
    using Kind = FollowedRead::Kind;
    const auto tellChanged = [this] {
        if (!std::exchange(m_toldChanged, true))
            emit changed();
    };
    if (read.kind == Kind::Unchanged)
        return;
    if (read.kind != Kind::Gone)
        m_toldGone = false;
    if (!m_following || read.kind == Kind::Changed) {
        tellChanged();
        return;
    }
    switch (read.kind) {
    case Kind::Grew:
        m_origin = read.origin;
        ++m_state;
        if (!read.text.isEmpty())
            emit grew(read.text, read.replacesLineEnd);
        if (m_origin.bytes < read.fileSize)
            m_lookAgain = true; // more than one read takes
        break;
    case Kind::Gone:
        if (!std::exchange(m_toldGone, true))
            emit gone();
        break;
    default: // Shortened, Replaced, Unfollowable
        m_waitingForRead = true;
        emit readAgain(read.kind);
        break;
    }
}
