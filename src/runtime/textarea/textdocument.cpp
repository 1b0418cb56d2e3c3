#include "textdocument.h"

namespace {
// Decoded lines kept at most; a screenful is a few dozen.
constexpr qsizetype decodedLinesKept = 512;
} // namespace

void TextDocument::setText(PieceTable text) {
    m_text = std::move(text);
    m_decoded.clear();
    m_history.clear();
    m_layout.setPreedit(-1, 0, {});
    m_layout.clear();
    m_width = 0;
    noteLineWidth(m_text.longestLine());
}

LineText TextDocument::line(qsizetype line) const {
    // Only short lines are kept decoded, so one found here is short.
    if (const auto it = m_decoded.constFind(line); it != m_decoded.cend())
        return *it;
    const PieceTable::Span span = m_text.lineSpan(line);
    if (span.length > LineText::partUnits)
        return LineText(m_text, span.start, span.length);
    if (m_decoded.size() >= decodedLinesKept)
        m_decoded.clear();
    return *m_decoded.insert(line, m_text.line(line));
}

qsizetype TextDocument::nextPosition(qsizetype pos) const {
    return m_text.positionOfByte(m_text.byteOf(pos + 1, PieceTable::Snap::Up));
}

qsizetype TextDocument::previousPosition(qsizetype pos) const {
    return m_text.positionOfByte(m_text.byteOf(pos - 1, PieceTable::Snap::Down));
}

void TextDocument::setFont(const QFont &font) {
    m_layout.setFont(font);
    m_width = 0;
    noteLineWidth(m_text.longestLine());
}

void TextDocument::setPreedit(qsizetype pos, const QString &text) {
    const qsizetype line = lineOf(pos);
    m_layout.setPreedit(line, pos - lineStart(line), text);
}

bool TextDocument::widen(double width) {
    if (width <= m_width)
        return false;
    m_width = width;
    return true;
}

TextDocument::Edited TextDocument::edit(qsizetype from, qsizetype length,
                                        const PieceTable &replacement, EditHistory::Kind kind,
                                        qsizetype anchorBefore, qsizetype cursorBefore) {
    PieceTable::Replaced r = replace(from, length, replacement);
    m_history.record(TextChange{r.start, r.removed, replacement, anchorBefore, cursorBefore}, kind);
    return {r.start, std::move(r.removed)};
}

void TextDocument::keepDecoded(qsizetype line, qsizetype column, qsizetype removed,
                               qsizetype removedLines, qsizetype insertedLines,
                               const QString *inserted) {
    // Lines before the change stay as they were; those after it move by the lines it added or
    // took. The line it lands in is changed in place when the change stays inside it (then
    // `inserted` is what came), which costs a move of memory, not decoding it again; a line that
    // grows long is not kept decoded.
    QHash<qsizetype, QString> kept;
    const qsizetype shift = insertedLines - removedLines;
    for (auto it = m_decoded.begin(); it != m_decoded.end(); ++it) {
        if (it.key() < line)
            kept.insert(it.key(), std::move(it.value()));
        else if (it.key() > line + removedLines)
            kept.insert(it.key() + shift, std::move(it.value()));
        else if (it.key() == line && inserted &&
                 it.value().size() - removed + inserted->size() <= LineText::partUnits)
            kept.insert(line, std::move(it.value().replace(column, removed, *inserted)));
    }
    m_decoded = std::move(kept);
}

const TextChange *TextDocument::undo() {
    if (!m_history.canUndo())
        return nullptr;
    const TextChange &change = m_history.takeUndo();
    replace(change.position, change.inserted.size(), change.removed);
    return &change;
}

const TextChange *TextDocument::redo() {
    if (!m_history.canRedo())
        return nullptr;
    const TextChange &change = m_history.takeRedo();
    replace(change.position, change.removed.size(), change.inserted);
    return &change;
}

PieceTable::Replaced TextDocument::replace(qsizetype pos, qsizetype length,
                                           const PieceTable &with) {
    // Where the change will really start and end, out of line ends and surrogate pairs.
    const qsizetype start = m_text.positionOfByte(m_text.byteOf(pos, PieceTable::Snap::Down));
    const qsizetype end =
        length > 0 ? m_text.positionOfByte(m_text.byteOf(pos + length, PieceTable::Snap::Up))
                   : start;
    pos = start;
    const qsizetype line = lineOf(pos);
    const qsizetype column = pos - lineStart(line);
    const qsizetype removedLines = lineOf(end) - line;
    const qsizetype insertedLines = with.lineCount() - 1;
    const bool whole = pos == 0 && end == size();
    // What a long line's width gains and loses, for an edit inside one line.
    const bool inLine = !whole && removedLines == 0 && insertedLines == 0;
    const TextLayout::Run removed =
        inLine ? m_layout.measure(mid(pos, end - pos)) : TextLayout::Run{};
    const QString insertedText = inLine ? with.toString() : QString();
    const TextLayout::Run inserted = inLine ? m_layout.measure(insertedText) : TextLayout::Run{};
    PieceTable::Replaced r = m_text.replace(pos, end - pos, with);
    keepDecoded(line, column, end - pos, removedLines, insertedLines,
                inLine ? &insertedText : nullptr);
    if (whole)
        m_layout.clear();
    else
        m_layout.textEdited(line, column, removedLines, insertedLines, removed, inserted);
    // Only the lines the change made can be wider than before; the widest one is not walked
    // again, since the width never has to shrink.
    noteLineWidth(line);
    noteLineWidth(lineOf(pos + with.size()));
    return r;
}
