#include "findhighlights.h"

#include "bytesruns.h"
#include "findtarget.h"
#include "textdocument.h"
#include "textlayout.h"
#include "textsearch.h"
#include "utf8.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {
// Characters of a line looked at beyond the edges of the view, so that a match that is partly
// in view is still found whole.
constexpr qsizetype margin = 256;
} // namespace

FindHighlights::FindHighlights(QWidget *viewport, const FindTarget &target)
    : QWidget(viewport), m_target(target) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(viewport->rect());
    viewport->installEventFilter(this);
    hide();
}

void FindHighlights::setPattern(const SearchPattern &pattern) {
    m_pattern = pattern;
    setVisible(pattern.isUsable());
    update();
}

bool FindHighlights::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    return false;
}

void FindHighlights::paintEvent(QPaintEvent *) {
    if (!m_pattern.isUsable())
        return;
    QPainter painter(this);
    QColor colour = palette().color(QPalette::Highlight);
    colour.setAlpha(70);
    const TextDocument &lines = m_target.lines();
    const int lineHeight = m_target.layout().lineHeight();
    const qsizetype first = m_target.firstVisibleLine();
    for (qsizetype line = first; line < lines.lineCount(); ++line) {
        const double y = m_target.positionToPoint(lines.lineStart(line)).y();
        if (y >= height())
            break;
        // The part of the line in view, with a margin either side.
        const qsizetype start = lines.lineStart(line);
        const qsizetype length = lines.lineLength(line);
        const qsizetype left = m_target.pointToPosition(QPointF(0, y + 1)) - start;
        const qsizetype right = m_target.pointToPosition(QPointF(width(), y + 1)) - start;
        const qsizetype from = std::clamp<qsizetype>(std::min(left, right) - margin, 0, length);
        const qsizetype to = std::clamp<qsizetype>(std::max(left, right) + margin, from, length);
        const QByteArray bytes = lines.mid(start + from, to - from).toUtf8();
        const BytesRuns runs(bytes);
        // Byte offsets back to columns: the part is short, so counting from its start will do.
        const auto column = [&](qint64 byte) {
            return from + utf8::toString(bytes.constData(), byte).size();
        };
        TextSearch(m_pattern, runs)
            .forEach(0, std::numeric_limits<qint64>::max(), [&](TextSearch::Match m) {
                const double x0 = m_target.positionToPoint(start + column(m.from)).x();
                const double x1 = m_target.positionToPoint(start + column(m.to)).x();
                painter.fillRect(QRectF(std::min(x0, x1), y, std::abs(x1 - x0), lineHeight),
                                 colour);
                return true;
            });
    }
}
