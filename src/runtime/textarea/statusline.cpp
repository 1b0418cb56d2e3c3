/*
 * Builds the caret's line, column and selection into wordings from fullest to shortest, with
 * numbers in the locale's form, for the fitting label; it is refreshed when built and on a
 * language change, and otherwise only when refresh() is called.
 */
#include "statusline.h"

#include "findtarget.h"
#include "textdocument.h"

#include <QEvent>
#include <QLocale>

StatusLine::StatusLine(const FindTarget &target, QWidget *parent)
    : FittingLabel(parent), m_target(target) {
    setObjectName(QStringLiteral("StatusLine"));
    refresh();
}

void StatusLine::refresh() {
    const TextDocument &lines = m_target.lines();
    const qsizetype cursor = m_target.cursorPosition();
    const qsizetype line = lines.lineOf(cursor);
    const QLocale locale;
    const QString at = locale.toString(line + 1);
    const QString column = locale.toString(cursor - lines.lineStart(line) + 1);
    const QString count = locale.toString(lines.lineCount());
    // The distance between caret and anchor, whichever comes first; e.g. anchor 10 and caret 4
    // give 6.
    const qsizetype selected = std::abs(cursor - m_target.anchorPosition());
    QStringList wordings;
    if (selected > 0) {
        const QString length = locale.toString(selected);
        //: %2 is how many lines the text has, %4 how many characters are selected.
        wordings << tr("Line %1 of %2, column %3, %4 selected").arg(at, count, column, length)
                 //: %3 is how many characters are selected.
                 << tr("Line %1, column %2, %3 selected").arg(at, column, length);
    } else {
        //: %2 is how many lines the text has.
        wordings << tr("Line %1 of %2, column %3").arg(at, count, column);
    }
    // Always the last wording, so the label gives way to no less than line and column.
    wordings << tr("Line %1, column %2").arg(at, column);
    setWordings(wordings);
}

void StatusLine::changeEvent(QEvent *event) {
    FittingLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}
