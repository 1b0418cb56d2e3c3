#include "loadtextfile.h"

#include "channels.h"

#include <QCoreApplication>
#include <QFileInfo>

QString LoadTextFile(const QString &path) {
    OpenForInput(1, path);
    const ChannelCloser closer(1);
    QString text;
    // Room for the most the file can become (every byte a line end, two characters each), so
    // the string never has to move; pages never written stay unused and take no memory.
    text.reserve(2 * Lof(1) + 2);
    LineInputAll(1, text); // every line, each followed by CR LF
    Close(1);
    return text;
}

QString TextOfFileName(const QString &path) {
    return QCoreApplication::translate("Reader", "Text of %1").arg(QFileInfo(path).fileName());
}
