#include "accessiblewindow.h"

#include "accessibleevents.h"
#include "textdocument.h"

#include <QAccessible>

#include <algorithm>
#include <climits>

namespace {
// Changes up to this size are told to a screen reader with their text.
constexpr qsizetype smallText = 1024 * 1024;

qsizetype limitForTesting = 0;

// Whether a position lies inside a CR LF or a surrogate pair, where no window may start or end.
bool splits(const TextDocument &doc, qsizetype pos) {
    if (pos <= 0 || pos >= doc.size())
        return false;
    const char16_t before = doc.pieces().at(pos - 1);
    const char16_t after = doc.pieces().at(pos);
    return (before == u'\r' && after == u'\n') ||
           (QChar::isHighSurrogate(before) && QChar::isLowSurrogate(after));
}
} // namespace

void AccessibleWindow::setLimitForTesting(qsizetype units) {
    limitForTesting = std::max<qsizetype>(0, units);
}

qsizetype AccessibleWindow::limit() {
    return limitForTesting > 0 ? limitForTesting : INT_MAX;
}

int AccessibleWindow::offset(qsizetype pos) const {
    return static_cast<int>(std::min<qsizetype>(std::clamp(pos, m_base, m_end) - m_base, INT_MAX));
}

qsizetype AccessibleWindow::position(int offset) const {
    return m_base + std::clamp<qsizetype>(offset, 0, m_end - m_base);
}

std::pair<qsizetype, qsizetype> AccessibleWindow::clip(qsizetype from, qsizetype to) const {
    from = std::clamp(from, m_base, m_end);
    return {from, std::clamp(to, from, m_end)};
}

bool AccessibleWindow::follow(const TextDocument &doc, qsizetype cursor) {
    const qsizetype size = doc.size();
    const qsizetype most = limit();
    if (size <= most) { // the whole text
        const bool moved = m_base != 0 || m_end != size;
        m_base = 0;
        m_end = size;
        return moved;
    }
    // The caret keeps this far from an edge of the window that is not the text's, and a window
    // is made shorter than the limit by as much again, so that typing does not move it at once.
    const qsizetype margin = most / 8;
    const qsizetype span = most - 2 * margin;
    cursor = std::clamp<qsizetype>(cursor, 0, size);
    const auto fits = [&](qsizetype base, qsizetype end) {
        return 0 <= base && base <= cursor && cursor <= end && end <= size && end - base <= most &&
               (base == 0 || cursor - base >= margin) && (end == size || end - cursor >= margin);
    };
    if (fits(m_base, m_end))
        return false;
    // The caret in the middle, the window starting at the start of a line if that keeps the
    // caret far enough from either edge: the line of that place or the next.
    const qsizetype ideal = std::clamp<qsizetype>(cursor - span / 2, 0, size - span);
    const qsizetype line = doc.lineOf(ideal);
    const qsizetype next = line + 1 < doc.lineCount() ? doc.lineStart(line + 1) : ideal;
    for (qsizetype base : {doc.lineStart(line), next, ideal}) {
        if (splits(doc, base))
            ++base;
        qsizetype end = std::min(size, base + span);
        if (splits(doc, end))
            --end;
        if (fits(base, end)) {
            m_base = base;
            m_end = end;
            return true;
        }
    }
    m_base = ideal; // only for a limit too small for a margin
    m_end = std::min(size, ideal + span);
    return true;
}

std::optional<QString> AccessibleWindow::textBeforeReset(const TextDocument &doc,
                                                         qsizetype newSize) const {
    if (!accessibleEventsWanted() || (m_end - m_base) + std::min(newSize, limit()) > smallText)
        return std::nullopt;
    return doc.mid(m_base, m_end - m_base);
}

void AccessibleWindow::reset(QObject *box, const TextDocument &doc,
                             const std::optional<QString> &old) {
    m_base = m_end = 0;
    follow(doc, 0);
    if (!accessibleEventsWanted())
        return;
    // The change events carry the texts themselves to the screen reader; for a large text the
    // caret's move makes it read afresh instead.
    if (old) {
        QAccessibleTextUpdateEvent event(box, 0, *old, doc.mid(m_base, m_end - m_base));
        sendAccessibleEvent(&event);
    }
    QAccessibleTextCursorEvent caret(box, 0);
    sendAccessibleEvent(&caret);
}

void AccessibleWindow::edited(QObject *box, qsizetype position, const PieceTable &removed,
                              const PieceTable &inserted, qsizetype cursor) {
    if (position > m_end)
        return; // after the window: nothing in it moved
    const qsizetype removedEnd = position + removed.size();
    // What the window lost, in the text as it was, and whether what came in is inside it (an
    // insertion at either edge of the window is).
    const qsizetype lostFrom = std::max(position, m_base);
    const qsizetype lost = std::max<qsizetype>(0, std::min(removedEnd, m_end) - lostFrom);
    const bool gained = position >= m_base;
    const qsizetype oldBase = m_base;
    m_end = std::max(m_end, removedEnd) - removed.size() + inserted.size();
    if (!gained)
        m_base = std::max(m_base, removedEnd) - removed.size() + inserted.size();

    if (!accessibleEventsWanted())
        return;
    if (lost + (gained ? inserted.size() : 0) > smallText) { // read afresh from the caret
        QAccessibleTextCursorEvent caret(box, offset(cursor));
        sendAccessibleEvent(&caret);
        return;
    }
    if (lost > 0) {
        QAccessibleTextRemoveEvent event(box, static_cast<int>(lostFrom - oldBase),
                                         removed.mid(lostFrom - position, lost));
        sendAccessibleEvent(&event);
    }
    if (gained && !inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(box, static_cast<int>(position - oldBase),
                                         inserted.toString());
        sendAccessibleEvent(&event);
    }
}

void AccessibleWindow::caretMoved(QObject *box, const TextDocument &doc, qsizetype cursor,
                                  qsizetype anchor, bool selectionChanged) {
    const qsizetype oldBase = m_base;
    const qsizetype oldEnd = m_end;
    const bool moved = follow(doc, cursor);
    if (!accessibleEventsWanted())
        return;
    if (moved) {
        // The window's text is replaced. A window past smallText is told by its first units
        // only (a D-Bus message cannot carry gigabytes); the screen reader reads on from the
        // caret, which is told next.
        const qsizetype told =
            (oldEnd - oldBase) + (m_end - m_base) > smallText ? smallText / 2 : smallText;
        QAccessibleTextUpdateEvent event(box, 0, doc.mid(oldBase, std::min(oldEnd - oldBase, told)),
                                         doc.mid(m_base, std::min(m_end - m_base, told)));
        sendAccessibleEvent(&event);
    }
    QAccessibleTextCursorEvent caret(box, offset(cursor));
    sendAccessibleEvent(&caret);
    if (selectionChanged) {
        const auto [from, to] = clip(std::min(cursor, anchor), std::max(cursor, anchor));
        QAccessibleTextSelectionEvent selection(box, offset(from), offset(to));
        sendAccessibleEvent(&selection);
    }
}
