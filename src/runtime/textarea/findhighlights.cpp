#include "findhighlights.h"

#include "findtarget.h"
#include "textdocument.h"
#include "textlayout.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Characters of a line looked at beyond the edges of the view, so that a match that is partly
// in view is still found whole.
constexpr qsizetype margin = 256;
// A line longer than this is searched from the part in view (less the margin), not its start.
constexpr qsizetype longLine = 64 * 1024;
} // namespace

FindHighlights::FindHighlights(QWidget *viewport, const FindTarget &target, Ask ask)
    : QWidget(viewport), m_target(target), m_ask(std::move(ask)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(viewport->rect());
    viewport->installEventFilter(this);
    hide();
}

void FindHighlights::setShown(bool shown) {
    forget();
    setVisible(shown);
}

void FindHighlights::forget() {
    m_asked.clear();
    m_found = {};
    update();
}

void FindHighlights::setFound(const FindRunner::Highlights &found) {
    m_found = found;
    update();
}

bool FindHighlights::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    return false;
}

FindRunner::Ranges FindHighlights::rangesInView() const {
    FindRunner::Ranges ranges;
    const TextDocument &lines = m_target.lines();
    const qsizetype first = m_target.firstVisibleLine();
    for (qsizetype line = first; line < lines.lineCount(); ++line) {
        const double y = m_target.positionToPoint(lines.lineStart(line)).y();
        if (y >= height())
            break;
        const qsizetype start = lines.lineStart(line);
        const qsizetype length = lines.lineLength(line);
        qsizetype from = 0;
        qsizetype to = length;
        if (length > longLine) {
            // The part of the line in view, with a margin either side.
            const qsizetype left = m_target.pointToPosition(QPointF(0, y + 1)) - start;
            const qsizetype right = m_target.pointToPosition(QPointF(width(), y + 1)) - start;
            from = std::clamp<qsizetype>(std::min(left, right) - margin, 0, length);
            to = std::clamp<qsizetype>(std::max(left, right) + margin, from, length);
        }
        if (!ranges.empty() && ranges.back().second + 2 == start && from == 0)
            ranges.back().second = start + to; // one range for lines that follow one another
        else
            ranges.emplace_back(start + from, start + to);
    }
    return ranges;
}

void FindHighlights::paintEvent(QPaintEvent *) {
    const FindRunner::Ranges ranges = rangesInView();
    if (ranges != m_asked) {
        m_asked = ranges;
        m_ask(ranges);
    }
    if (m_found.ranges.empty())
        return;
    QPainter painter(this);
    QColor colour = palette().color(QPalette::Highlight);
    colour.setAlpha(70);
    const int lineHeight = m_target.layout().lineHeight();
    const TextDocument &lines = m_target.lines();
    for (const auto &[from, to] : m_found.matches) {
        // A match lies in one line: its ends are on one row of it.
        const QPointF p0 = m_target.positionToPoint(from);
        const QPointF p1 = m_target.positionToPoint(to);
        if (p0.y() >= height() || p0.y() + lineHeight < 0)
            continue;
        painter.fillRect(
            QRectF(std::min(p0.x(), p1.x()), p0.y(), std::abs(p1.x() - p0.x()), lineHeight),
            colour);
    }
    // A line given up on: a hatch over it, for the matches it may hold unmarked.
    QColor given = palette().color(QPalette::Text);
    given.setAlpha(60);
    for (const qint64 line : m_found.gaveUpLines) {
        if (line >= lines.lineCount())
            continue;
        const double y = m_target.positionToPoint(lines.lineStart(line)).y();
        painter.fillRect(QRectF(0, y, width(), lineHeight), QBrush(given, Qt::BDiagPattern));
    }
}
