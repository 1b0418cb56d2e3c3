/*
 * Finds the program's data files by bare name. findDataFile checks the current directory first,
 * then each folder in order, and falls back to the bare name itself. The folders come from
 * dataFolders(), which are the ones set by useDataFolders() or, when none are set, the
 * executable's directory and the installed folder beside it.
 */
#include "datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ZORV_DATA_FROM_BIN
#define ZORV_DATA_FROM_BIN "../share/zorv"
#endif

namespace {
// Empty until useDataFolders() sets it; empty again means the default folders.
QStringList &foldersInUse() {
    static QStringList folders;
    return folders;
}
} // namespace

QString findDataFile(const QString &bareName, const QStringList &folders) {
    return findDataFile(bareName, folders, {});
}

QString findDataFile(const QString &bareName, const QStringList &folders,
                     const QStringList &localNames) {
    if (QFileInfo(bareName).isFile())
        return bareName;
    for (const QString &folder : folders) {
        // Within one folder, each local name is tried before the bare name; the next folder is
        // tried only if none of them is there.
        for (const QString &name : localNames + QStringList{bareName}) {
            const QString candidate = QDir(folder).filePath(name);
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    return bareName;
}

void useDataFolders(const QStringList &folders) {
    foldersInUse() = folders;
}

QStringList dataFolders() {
    if (!foldersInUse().isEmpty())
        return foldersInUse();
    const QString bin = QCoreApplication::applicationDirPath();
    // cleanPath folds the ".." so that the path no longer runs through the bin directory.
    return {bin, QDir::cleanPath(bin + u'/' + QStringLiteral(ZORV_DATA_FROM_BIN))};
}

QString DataFile(const QString &bareName) {
    return findDataFile(bareName, dataFolders());
}
