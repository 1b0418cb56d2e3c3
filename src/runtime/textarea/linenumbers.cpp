#include "linenumbers.h"

#include "textbox.h"
#include "textlayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LineNumbers::LineNumbers(TextBox *box) : QWidget(box), m_box(box) {
    setObjectName(QStringLiteral("LineNumbers"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int LineNumbers::widthFor(qsizetype lines) const {
    const QFontMetricsF metrics(m_box->textFont());
    double digit = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(c)));
    const auto digits = static_cast<int>(QString::number(std::max<qsizetype>(lines, 1)).size());
    return static_cast<int>(std::ceil(digit * digits)) + 2 * padding;
}

void LineNumbers::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setFont(m_box->textFont());
    painter.setPen(pal.color(QPalette::WindowText));
    const int lineHeight = m_box->layout().lineHeight();
    const qsizetype count = m_box->lines().lineCount();
    // Toward the text: right-aligned left of it, left-aligned right of it (right to left).
    const QRect column(padding, 0, width() - 2 * padding, lineHeight);
    int y = TextBox::marginTop;
    for (qsizetype line = m_box->firstVisibleLine(); line < count && y < height();
         ++line, y += lineHeight) {
        painter.drawText(column.translated(0, y), Qt::AlignTrailing | Qt::AlignVCenter,
                         QString::number(line + 1));
    }
}
