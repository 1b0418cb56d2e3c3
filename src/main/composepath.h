#pragma once

#include <QString>

// The full path of a file named `name` in directory `directory`: the two joined by one path
// separator. A directory that already ends with the separator (a root such as "/" or "C:\")
// gets no second one. Names are kept whole, however long.
QString ComposePath(const QString &directory, const QString &name);

// The directory that holds the file or directory at `path`, as the directory list takes it: the
// path without its last part (and without separators at its end). The root holds itself.
QString DirectoryOfPath(const QString &path);
