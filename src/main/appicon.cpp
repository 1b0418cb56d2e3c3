/*
 * Gives the program's icon: the theme's when the theme has it, else every PNG size found under
 * data/icons beside the program's folder.
 */
#include "appicon.h"

#include <QFileInfo>

namespace {
const QString iconName = QStringLiteral("org.zorvelle.Zorvelle");
} // namespace

QIcon applicationIcon(const QString &programFolder) {
    if (QIcon::hasThemeIcon(iconName))
        return QIcon::fromTheme(iconName);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral("%1/../data/icons/%2x%2/apps/%3.png")
                                 .arg(programFolder)
                                 .arg(size)
                                 .arg(iconName);
        // Absent sizes are skipped; with none found the icon stays null.
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}
