#pragma once

#include <QString>
#include <QStringList>

// One line of /proc/self/mountinfo, reduced to what the drive list needs.
struct Mount {
    QString mountPoint;
    QString root;   // the part of the file system mounted there; "/" unless a bind mount
    QString device; // major:minor
    QString type;
};

QList<Mount> parseMountInfo(const QByteArray &mountInfo);

// The volumes a file manager would offer: the root first, then the others sorted. Kernel
// pseudo file systems, system run-time folders, squashfs images (snaps) and second mounts of
// the same file system (bind mounts) are left out.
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

void sortNames(QStringList &names);
