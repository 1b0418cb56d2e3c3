#pragma once

#include "piecetable.h"
#include "wholefile.h"

#include <QString>

// Reads a whole text file into one string: every line followed by CR LF, the last included,
// whatever ended it in the file. An empty file gives an empty string. Reads on channel 1, and
// leaves it free again whether the read succeeds or fails. The string is a document's text,
// which keeps the file's own bytes and reads every line end as CR LF.
// With `origin`, also where the text stands against the file, for following it.
PieceTable LoadTextFile(const QString &path, FileOrigin *origin = nullptr);

// What a screen reader calls a text area that shows a file: "Text of NAME".
QString TextOfFileName(const QString &path);
