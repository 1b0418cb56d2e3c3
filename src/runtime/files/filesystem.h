#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One line of /proc/self/mountinfo, reduced to what the drive list needs.
struct Mount {
    int id = 0;
    int parent = 0; // the mount it is mounted on
    QString mountPoint;
    QString root;   // the part of the file system mounted there: "/", a subvolume, a bind mount
    QString device; // major:minor
    QString type;
    QString subvolume; // btrfs: the subvolume named by subvol= in the super options
};

QList<Mount> parseMountInfo(const QByteArray &mountInfo);

// The mount that the absolute `path` reaches, as an index into `mounts`, -1 when none holds it.
// Found down the tree of mounts (each on its parent), not by the longest mount point: a later
// mount on a folder hides whatever was mounted at or under that folder before it, however long
// its path. (The table's order is not the order of mounting: "/" may come after /proc.)
qsizetype mountHolding(const QList<Mount> &mounts, const QString &path);

// The absolute `path` with its symbolic links followed, one component at a time with readlink,
// which asks the volume for the link alone (never a stat, which asks for the inode of whatever a
// link leads to). Before a component is looked up, `asking` is told the directory it is looked
// up in and the component's path, and answers whether to read it (Read), that it is known to be
// no link (NotALink: a mount point, say), or to stop there and keep the rest as written (Stop).
// A component that does not exist, a loop of links, or a failure keeps the rest as written too.
enum class LinkStep { Read, NotALink, Stop };
QString
followLinks(const QString &path,
            const std::function<LinkStep(const QString &directory, const QString &entry)> &asking);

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
