#pragma once

#include <QString>

// Reads a whole text file into one string: every line followed by CR LF, the last included,
// whatever ended it in the file. An empty file gives an empty string. Reads on channel 1, and
// leaves it free again whether the read succeeds or fails.
QString LoadTextFile(const QString &path);

// What a screen reader calls a text area that shows a file: "Text of NAME".
QString TextOfFileName(const QString &path);
