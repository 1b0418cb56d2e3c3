/*
 * Prints plain text in a given font, either on the default printer at high resolution or on a
 * printer the caller passes; both routes lay the text out in a text document first.
 */
#include "print.h"

#include "error.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

void PrintText(const QString &text, const QFont &font) {
    // With no default printer set up, this raises a runtime error.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw RuntimeError(
            QCoreApplication::translate("Printing", "Cannot print: no default printer is set up."));
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    PrintText(text, font, printer);
}

void PrintText(const QString &text, const QFont &font, QPrinter &printer) {
    QTextDocument document;
    document.setDefaultFont(font);
    QString plain = text;
    // CRLF is replaced before any lone CR, so "a\r\nb" gives one line break, not two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    document.setPlainText(plain);
    // An invalid printer raises a runtime error naming it before anything is printed.
    if (!printer.isValid())
        throw RuntimeError(QCoreApplication::translate(
                               "Printing", "Cannot print: the printer %1 is not available.")
                               .arg(quoted(printer.printerName())));
    document.print(&printer);
}
