#pragma once

#include <QString>
#include <QStringList>

// The program opens its own data files by their bare names. A file in the current directory
// wins; otherwise the first of the program's data folders that holds it. When none does, the
// bare name comes back unchanged so that the failure to open it names the file as the user
// knows it.
QString DataFile(const QString &bareName);

// The same lookup with the folders given, for tests.
QString findDataFile(const QString &bareName, const QStringList &dataFolders);

// A data file that the program has in several languages: a file named `bareName` in the current
// directory still wins; otherwise each data folder is searched for the first of `localNames`
// (the copies in the user's language, most specific first), then for `bareName`.
QString findDataFile(const QString &bareName, const QStringList &dataFolders,
                     const QStringList &localNames);

// Beside the executable (the build tree) and the installed data folder.
QStringList dataFolders();

// Tests: the data folders to use in place of the program's own (none: the program's own again).
void useDataFolders(const QStringList &folders);
