#include "loadtextfile.h"

#include "channels.h"

#include <QFileInfo>

QString LoadTextFile(const QString &path) {
    OpenForInput(1, path);
    const ChannelCloser closer(1);
    QString text;
    // Room for the file and a CR for every 8 characters; pages never written stay unused, and
    // the string never has to move.
    text.reserve(Lof(1) + Lof(1) / 8 + 2);
    while (!Eof(1)) {
        LineInputAppend(1, text);
        text += u"\r\n";
    }
    Close(1);
    return text;
}

QString TextOfFileName(const QString &path) {
    return QStringLiteral("Text of %1").arg(QFileInfo(path).fileName());
}
