// The mount-table parser and the choice of volumes, on any bytes: no crash, and what comes out
// holds together: every volume is a parsed mount point, none twice, the root first when it is
// there, no kernel or system folder, and volumeOf() answers with one of the volumes.

#include "filesystem.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray table(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<Mount> mounts = parseMountInfo(table);
    if (mounts.size() > table.count('\n') + 1)
        std::abort();
    QSet<QString> points;
    for (const Mount &m : mounts)
        points.insert(m.mountPoint);

    const QStringList volumes = userVolumes(mounts);
    if (QSet<QString>(volumes.begin(), volumes.end()).size() != volumes.size())
        std::abort();
    for (const QString &v : volumes) {
        if (!points.contains(v))
            std::abort();
        if (v.startsWith(QStringLiteral("/proc/")) || v == u"/proc" || v.startsWith(u"/sys/") ||
            v == u"/sys")
            std::abort();
    }
    if (volumes.contains(QStringLiteral("/")) && volumes.first() != u'/')
        std::abort();
    for (const QString &path : {QStringLiteral("/"), QStringLiteral("/home/u/x"),
                                volumes.value(0) + QStringLiteral("/a")}) {
        const QString v = volumeOf(path, volumes);
        if (volumes.isEmpty() ? !v.isEmpty() : !volumes.contains(v))
            std::abort();
    }
    return 0;
}
