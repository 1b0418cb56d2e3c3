#include "filesystem.h"

#include "error.h"
#include "filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// mountinfo escapes space, tab, newline and backslash as octal.
QString unescape(const QByteArray &field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return decodeFileName(out);
}

bool isPseudoType(const QString &type) {
    static const QSet<QString> pseudo = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),
        QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),
        QStringLiteral("pstore"),
        QStringLiteral("bpf"),
        QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("autofs"),
        QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("squashfs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
    };
    return pseudo.contains(type);
}

bool isSystemFolder(const QString &mountPoint) {
    // udisks2 mounts removable media here on Fedora, Arch and openSUSE.
    if (mountPoint.startsWith(QStringLiteral("/run/media/")))
        return false;
    for (const char *prefix : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot/efi"}) {
        const QString p = QString::fromLatin1(prefix);
        if (mountPoint == p || mountPoint.startsWith(p + u'/'))
            return true;
    }
    return false;
}
} // namespace

QList<Mount> parseMountInfo(const QByteArray &mountInfo) {
    // id parent major:minor root mount-point options [optional...] - type source super-options
    QList<Mount> mounts;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        const qsizetype dash = f.indexOf("-");
        if (f.size() < 5 || dash < 0 || dash + 1 >= f.size())
            continue;
        QString subvolume;
        if (dash + 3 < f.size()) {
            for (const QByteArray &option : f[dash + 3].split(',')) {
                if (option.startsWith("subvol="))
                    subvolume = unescape(option.mid(7));
            }
        }
        mounts.append({f[0].toInt(), f[1].toInt(), unescape(f[4]), unescape(f[3]),
                       QString::fromLatin1(f[2]), QString::fromLatin1(f[dash + 1]), subvolume});
    }
    return mounts;
}

qsizetype mountHolding(const QList<Mount> &mounts, const QString &path) {
    const auto holds = [&](qsizetype i) {
        const QString &at = mounts[i].mountPoint;
        return at == u'/' || path == at || path.startsWith(at + u'/');
    };
    // Of mounts that hold the path, the one higher up; of two on the same folder, the later.
    const auto better = [&](qsizetype i, qsizetype than) {
        return than < 0 || mounts[i].mountPoint.size() <= mounts[than].mountPoint.size();
    };
    QSet<int> ids;
    for (const Mount &m : mounts)
        ids.insert(m.id);
    // The root: a mount on none in the table (its parent is outside this namespace).
    qsizetype current = -1;
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        const bool root = !ids.contains(mounts[i].parent) || mounts[i].parent == mounts[i].id;
        if (root && holds(i) && better(i, current))
            current = i;
    }
    // Down the mounts on it: of those on the same mount that hold the path, the one higher up
    // was mounted later (else the deeper would be on it), and hides the deeper.
    for (qsizetype steps = 0; current >= 0 && steps < mounts.size(); ++steps) {
        qsizetype next = -1;
        for (qsizetype i = 0; i < mounts.size(); ++i) {
            if (i != current && mounts[i].parent == mounts[current].id && holds(i) &&
                better(i, next))
                next = i;
        }
        if (next < 0)
            break;
        current = next;
    }
    return current;
}

QString
followLinks(const QString &path,
            const std::function<LinkStep(const QString &directory, const QString &entry)> &asking) {
    // The kernel's own limit of links on one path.
    constexpr int mostLinks = 40;
    QStringList rest = path.split(u'/', Qt::SkipEmptyParts);
    QString done; // followed so far, without the leading "/" of the root
    int links = 0;
    std::vector<char> target(PATH_MAX);
    while (!rest.isEmpty()) {
        const QString name = rest.takeFirst();
        if (name == u'.')
            continue;
        if (name == u"..") { // `done` has no links left in it: its parent is its text's
            done.truncate(std::max<qsizetype>(done.lastIndexOf(u'/'), 0));
            continue;
        }
        const QString directory = done.isEmpty() ? QStringLiteral("/") : done;
        const QString next = done + u'/' + name;
        const LinkStep step = asking(directory, next);
        const ssize_t n = step == LinkStep::Read ? ::readlink(QFile::encodeName(next).constData(),
                                                              target.data(), target.size())
                                                 : -2;
        if (step == LinkStep::NotALink || (n == -1 && errno == EINVAL)) { // not a link
            done = next;
            continue;
        }
        if (n < 0 || n >= static_cast<ssize_t>(target.size()) || ++links > mostLinks) {
            rest.prepend(name);
            break;
        }
        const QString to = QFile::decodeName(QByteArray(target.data(), n));
        if (to.startsWith(u'/'))
            done.clear();
        rest = to.split(u'/', Qt::SkipEmptyParts) + rest;
    }
    for (const QString &name : std::as_const(rest))
        done += u'/' + name;
    return done.isEmpty() ? QStringLiteral("/") : done;
}

QStringList userVolumes(const QList<Mount> &mounts) {
    // A later mount on the same point hides the earlier one.
    QList<Mount> visible;
    for (const Mount &m : mounts) {
        visible.removeIf([&](const Mount &v) { return v.mountPoint == m.mountPoint; });
        visible.append(m);
    }
    std::sort(visible.begin(), visible.end(), [](const Mount &a, const Mount &b) {
        return a.mountPoint.size() < b.mountPoint.size();
    });
    QStringList volumes;
    QSet<QString> shown; // device and root of every volume taken
    for (const Mount &m : visible) {
        if (isPseudoType(m.type) || (m.mountPoint != u'/' && isSystemFolder(m.mountPoint)))
            continue;
        // A root other than "/" is a bind mount of a folder, unless it is the subvolume the
        // mount asked for; the same device and root a second time is the same volume again.
        const bool wholeVolume =
            m.root == u'/' || (!m.subvolume.isEmpty() && m.root == m.subvolume);
        const QString key = m.device + u' ' + m.root;
        if (!wholeVolume || shown.contains(key))
            continue;
        shown.insert(key);
        volumes.append(m.mountPoint);
    }
    std::sort(volumes.begin(), volumes.end(), [](const QString &a, const QString &b) {
        if ((a == u'/') != (b == u'/'))
            return a == u'/';
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return volumes;
}

QStringList mountedVolumes() {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("/")};
    const QStringList volumes = userVolumes(parseMountInfo(file.readAll()));
    return volumes.isEmpty() ? QStringList{QStringLiteral("/")} : volumes;
}

QString volumeOf(const QString &path, const QStringList &volumes) {
    QString best;
    for (const QString &v : volumes) {
        const bool holds = v == u'/' || path == v || path.startsWith(v + u'/');
        if (holds && v.size() > best.size())
            best = v;
    }
    return best.isEmpty() && !volumes.isEmpty() ? volumes.first() : best;
}

void sortNames(QStringList &names) {
    // Fold case once per name rather than in every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString &name : names)
        keyed.emplace_back(name.toCaseFolded(), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto &k : keyed)
        names.append(std::move(k.second));
}

DirectoryEntries listDirectory(const QString &path) {
    const QByteArray native = encodeFileName(path);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
        throw RuntimeError(QCoreApplication::translate("Files", "Cannot open the directory %1: %2.")
                               .arg(quoted(path), systemReason(errno)));
    DirectoryEntries entries;
    const int dirFd = ::dirfd(dir);
    for (;;) {
        // readdir() returns null both at the end and on an error; only errno tells them apart.
        errno = 0;
        const dirent *e = ::readdir(dir);
        if (!e) {
            const int err = errno;
            ::closedir(dir);
            if (err != 0)
                throw RuntimeError(
                    QCoreApplication::translate("Files", "Cannot read the directory %1: %2.")
                        .arg(quoted(path), systemReason(err)));
            break;
        }
        if (e->d_name[0] == '.')
            continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat st {};
            if (::fstatat(dirFd, e->d_name, &st, 0) != 0)
                continue; // a dangling link
            type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        (type == DT_DIR ? entries.directories : entries.files).append(decodeFileName(e->d_name));
    }
    sortNames(entries.directories);
    sortNames(entries.files);
    return entries;
}

QStringList readDirectory(const QString &path, EntryKind kind) {
    DirectoryEntries entries = listDirectory(path);
    return kind == EntryKind::Directories ? std::move(entries.directories)
                                          : std::move(entries.files);
}

QString nearestExistingDirectory(QString path) {
    while (!isDirectoryPath(path) && path != u'/')
        path = QFileInfo(path).path();
    return path;
}

QString startDirectory(QString *problem) {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        return decodeFileName(buffer);
    int err = errno;
    const QString pwd = qEnvironmentVariable("PWD");
    const QString was = pwd.startsWith(u'/') ? QDir::cleanPath(pwd) : QString();
    // A path longer than the system takes (ERANGE: longer than the buffer of PATH_MAX) could not
    // be opened by the lists anyway; they start in the deepest directory above it whose path
    // can be. Programs and files named relative to it are still found, by the kernel.
    if (err == ERANGE)
        err = ENAMETOOLONG;
    QByteArray fits = encodeFileName(was);
    if (fits.size() >= PATH_MAX)
        fits.truncate(std::max<qsizetype>(fits.lastIndexOf('/', PATH_MAX - 1), 1));
    const QString start =
        nearestExistingDirectory(was.isEmpty() ? QStringLiteral("/") : decodeFileName(fits));
    if (problem)
        *problem =
            was.isEmpty()
                ? QCoreApplication::translate(
                      "Files", "Cannot open the current directory: %1. The lists start in %2.")
                      .arg(systemReason(err), quoted(start))
                : QCoreApplication::translate(
                      "Files", "Cannot open the current directory %1: %2. The lists start in %3.")
                      .arg(quoted(was), systemReason(err), quoted(start));
    return start;
}
