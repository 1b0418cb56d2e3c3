#pragma once

#include <QFont>
#include <QString>

class QPrinter;

// Prints plain text, one line per line of the text (CR LF, LF or CR end a line), on the
// default printer. Raises RuntimeError when there is no printer or printing fails.
void PrintText(const QString &text, const QFont &font);
// The same on a given printer, e.g. one that writes a PDF file.
void PrintText(const QString &text, const QFont &font, QPrinter &printer);
