#include "composepath.h"

#include <QtGlobal>

namespace {
#ifdef Q_OS_WIN
constexpr char16_t separator = u'\\';
#else
constexpr char16_t separator = u'/';
#endif
} // namespace

QString ComposePath(const QString &directory, const QString &name) {
    if (directory.endsWith(separator))
        return directory + name;
    return directory + separator + name;
}
