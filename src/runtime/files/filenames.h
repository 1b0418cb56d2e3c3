#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names are bytes to the system and text to the program. Bytes that are not valid UTF-8
// become lone surrogates U+DC80 to U+DCFF, one for each byte, and turn back into the very same
// bytes whenever a name goes to the system, so that every name the system lists can be opened,
// read and started again. Everything that hands a path to the system goes through here.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(QStringView name);
// The name as it is shown: each byte that is not UTF-8 as U+FFFD, each explicit bidi control as
// a box (bidi.h).
QString displayFileName(const QString &name);

// Kinds of a path, asked of the system with the path's own bytes (following symbolic links).
bool pathExists(const QString &path);
bool isDirectoryPath(const QString &path);
bool isExecutablePath(const QString &path); // a file this process may execute
