/*
 * Shows the first of its wordings that fits its room on one line, choosing again when the
 * wordings, the size, the font or the style change.
 */
#include "fittinglabel.h"

#include <QEvent>

#include <algorithm>

FittingLabel::FittingLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void FittingLabel::setWordings(const QStringList &wordings) {
    if (wordings == m_wordings)
        return;
    m_wordings = wordings;
    setToolTip(wordings.value(0));
    fit();
}

int FittingLabel::room() const {
    return contentsRect().width() - 2 * margin() - std::max(0, indent());
}

void FittingLabel::fit() {
    // If nothing fits, the last wording stands, or an empty text when there are no wordings, since
    // value() of -1 is empty.
    QString shown = m_wordings.value(m_wordings.size() - 1);
    for (const QString &wording : std::as_const(m_wordings)) {
        if (fontMetrics().horizontalAdvance(wording) <= room()) {
            shown = wording;
            break;
        }
    }
    // Only a wording still too wide is wrapped.
    setWordWrap(fontMetrics().horizontalAdvance(shown) > room());
    if (shown != text())
        setText(shown);
}

void FittingLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}
