#include "datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ZORV_DATA_FROM_BIN
#define ZORV_DATA_FROM_BIN "../share/zorv"
#endif

QString findDataFile(const QString &bareName, const QStringList &folders) {
    if (QFileInfo(bareName).isFile())
        return bareName;
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(bareName);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return bareName;
}

QStringList dataFolders() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(bin + u'/' + QStringLiteral(ZORV_DATA_FROM_BIN))};
}

QString DataFile(const QString &bareName) {
    return findDataFile(bareName, dataFolders());
}
