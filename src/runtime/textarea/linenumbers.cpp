/*
 * Paints the numbers of the lines in view, one row per line height from marginTop pixels down,
 * over the window colour, and sizes the gutter from the digits of the line count.
 */
#include "linenumbers.h"

#include "findtarget.h"
#include "textdocument.h"
#include "textlayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LineNumbers::LineNumbers(QWidget *box, const FindTarget &target, int marginTop)
    : QWidget(box), m_target(target), m_marginTop(marginTop) {
    setObjectName(QStringLiteral("LineNumbers"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int LineNumbers::widthFor(qsizetype lines) const {
    const QFontMetricsF metrics(font());
    double digit = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(c)));
    // The widest digit times the number of digits in `lines`, with at least one digit even for an
    // empty text, plus padding either side; e.g. 12,345 lines and a widest digit of 7.2 px give
    // ceil(36) + 8 = 44.
    const auto digits = static_cast<int>(QString::number(std::max<qsizetype>(lines, 1)).size());
    return static_cast<int>(std::ceil(digit * digits)) + 2 * padding;
}

void LineNumbers::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setPen(pal.color(QPalette::WindowText));
    const int lineHeight = m_target.layout().lineHeight();
    const qsizetype count = m_target.lines().lineCount();
    // Toward the text: right-aligned left of it, left-aligned right of it (right to left).
    const QRect column(padding, 0, width() - 2 * padding, lineHeight);
    int y = m_marginTop;
    for (qsizetype line = m_target.firstVisibleLine(); line < count && y < height();
         ++line, y += lineHeight) {
        painter.drawText(column.translated(0, y), Qt::AlignTrailing | Qt::AlignVCenter,
                         QString::number(line + 1));
    }
}
