#pragma once

#include <QIcon>
#include <QString>

// The program's icon, for every window and the application: the one the package installs in
// the icon theme, or where there is none (the build tree) the sizes rendered beside the
// program's folder, in data/icons/. A null icon when neither is there.
QIcon applicationIcon(const QString &programFolder);
