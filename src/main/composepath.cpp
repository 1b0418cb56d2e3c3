/*
 * Joins and splits paths with the platform's separator.
 */
#include "composepath.h"

#include <QtGlobal>

namespace {
#ifdef Q_OS_WIN
constexpr char16_t separator = u'\\';
#else
constexpr char16_t separator = u'/';
#endif
} // namespace

QString ComposePath(const QString &directory, const QString &name) {
    if (directory.endsWith(separator))
        return directory + name;
    return directory + separator + name;
}

QString DirectoryOfPath(const QString &path) {
    QString directory = path;
    // Trailing separators go first, so "/a/b/" gives "/a"; a lone "/" stays.
    while (directory.size() > 1 && directory.endsWith(separator))
        directory.chop(1);
    const qsizetype last = directory.lastIndexOf(separator);
    if (last < 0)
        return directory;
    // A separator at index 0 is the root: "/a" gives "/".
    return last == 0 ? directory.left(1) : directory.left(last);
}
