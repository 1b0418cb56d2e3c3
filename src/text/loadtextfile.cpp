/*
 * Reads a file into a document text on channel 1, and gives the accessible name of the text area
 * that shows it.
 */
#include "loadtextfile.h"

#include "channels.h"

#include <QCoreApplication>
#include <QFileInfo>

PieceTable LoadTextFile(const QString &path, FileOrigin *origin) {
    OpenForInput(1, path);
    // Frees channel 1 if LineInputAll throws.
    const ChannelCloser closer(1);
    PieceTable text = LineInputAll(1, origin); // every line, each followed by CR LF
    Close(1);
    return text;
}

QString TextOfFileName(const QString &path) {
    return QCoreApplication::translate("Reader", "Text of %1").arg(QFileInfo(path).fileName());
}
