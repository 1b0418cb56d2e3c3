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

// Beside the executable (the build tree) and the installed data folder.
QStringList dataFolders();
