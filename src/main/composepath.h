#pragma once

#include <QString>

// The full path of a file named `name` in directory `directory`: the two joined by one path
// separator. A directory that already ends with the separator (a root such as "/" or "C:\")
// gets no second one. Names are kept whole, however long.
QString ComposePath(const QString &directory, const QString &name);
