#pragma once

#include <QString>
#include <QStringList>

// One line of /proc/self/mountinfo, reduced to what the drive list needs.
struct Mount {
    QString mountPoint;
    QString root;   // the part of the file system mounted there: "/", a subvolume, a bind mount
    QString device; // major:minor
    QString type;
    QString subvolume; // btrfs: the subvolume named by subvol= in the super options
};

QList<Mount> parseMountInfo(const QByteArray &mountInfo);

// The volumes a file manager would offer: the root first, then the others sorted. Kernel
// pseudo file systems, system run-time folders (but removable media under /run/media), squashfs
// images (snaps), bind mounts of a folder and second mounts of the same file system are left
// out; a btrfs subvolume mounted on its own (/ and /home on Ubuntu's and Fedora's layouts) is a
// volume of its own.
QStringList userVolumes(const QList<Mount> &mounts);

// The mounted volumes of this machine, from /proc/self/mountinfo (which needs no access to the
// mounts themselves, so a dead network mount cannot stall it).
QStringList mountedVolumes();

// The volume in `volumes` that holds `path`: the longest mount point above it.
QString volumeOf(const QString &path, const QStringList &volumes);

// The subdirectories or the files (anything that is not a directory) in a directory, sorted
// without regard to case; hidden (dot) entries are left out. Raises RuntimeError naming the
// directory and the reason when it cannot be read.
enum class EntryKind { Directories, Files };
QStringList readDirectory(const QString &path, EntryKind kind);

// Both at once, from one reading of the directory. A read that fails part way raises too: a
// listing is never shown as whole when it is not.
struct DirectoryEntries {
    QStringList directories;
    QStringList files;
};
DirectoryEntries listDirectory(const QString &path);

void sortNames(QStringList &names);

// The nearest directory at or above `path` that exists; "/" at the latest.
QString nearestExistingDirectory(QString path);

// Where the lists start: the current directory; when it is gone, the nearest existing ancestor
// of where it was (as the shell last knew it, PWD), or "/"; when its path is too long to be
// opened, the deepest directory above it whose path can be. `problem` then receives a message
// naming it.
QString startDirectory(QString *problem = nullptr);
