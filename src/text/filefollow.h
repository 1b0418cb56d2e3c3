#pragma once

#include "followread.h"
#include "offthread.h"

#include <QObject>

class DirectoryWatch;

// The file a reader shows, followed on disk: the kernel tells of its changes (DirectoryWatch,
// which also follows it by name when it is replaced or removed), and each change is looked at
// off the window's thread against where the text stands (FileOrigin). While following is off a
// change is only told; while it is on, what the file grew by is read, only the new bytes, and
// handed over as it comes, as `tail -F` does. A file cut short or replaced under its name is for
// the reader to read again whole: it says so, and setFile() starts following it afresh.
class FileFollow : public QObject {
    Q_OBJECT
  public:
    explicit FileFollow(QObject *parent);

    // The file whose text was just read, and where that text stands against it.
    void setFile(const QString &path, const FileOrigin &origin);
    QString path() const { return m_path; }
    void setFollowing(bool following);
    bool isFollowing() const { return m_following; }
    const FileOrigin &origin() const { return m_origin; }
    // The kernel's watch of the file stands (or was refused).
    bool isReady() const;
    // The kernel will not watch the file or its directory (its limit of watches): changes are
    // not seen.
    bool isRefused() const;

  signals:
    // The file is no longer what the text shows (any way, while following is off; written in
    // place, while it is on): once, until setFile().
    void changed();
    // While following: the file grew by `text` (see FollowedRead::replacesLineEnd).
    void grew(const PieceTable &text, bool replacesLineEnd);
    // While following: the file must be read again whole (Shortened, Replaced, Unfollowable).
    void readAgain(FollowedRead::Kind why);
    // While following: no file has the name now; it is followed again when one appears.
    void gone();
    // Whether the kernel watches the file may have changed (see isRefused()).
    void watchChanged();
    void failed(const QString &message);

  private:
    void look();
    void looked(FollowedRead read);

    DirectoryWatch *m_watch;
    QString m_path; // absolute
    FileOrigin m_origin;
    bool m_following = false;
    quint64 m_state = 0; // moves on with every change of the file or of following
    bool m_looking = false;
    bool m_lookAgain = false;
    bool m_toldChanged = false;
    bool m_toldGone = false;
    bool m_waitingForRead = false; // readAgain() was told: nothing more until setFile()
};
