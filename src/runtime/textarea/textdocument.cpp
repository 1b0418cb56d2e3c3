#include "textdocument.h"

void TextDocument::setText(const QString &text) {
    m_lines.setText(text);
    m_history.clear();
    m_layout.setPreedit(-1, 0, {});
    m_layout.clear();
    m_width = 0;
    noteLineWidth(m_lines.longestLine());
}

void TextDocument::setFont(const QFont &font) {
    m_layout.setFont(font);
    m_width = 0;
    noteLineWidth(m_lines.longestLine());
}

void TextDocument::setPreedit(qsizetype pos, const QString &text) {
    const qsizetype line = m_lines.lineOf(pos);
    m_layout.setPreedit(line, pos - m_lines.lineStart(line), text);
}

bool TextDocument::widen(double width) {
    if (width <= m_width)
        return false;
    m_width = width;
    return true;
}

QString TextDocument::edit(qsizetype from, qsizetype length, const QString &replacement,
                           EditHistory::Kind kind, qsizetype anchorBefore, qsizetype cursorBefore) {
    // The whole text is handed to the history as it is, not copied.
    TextChange change{from, length == text().size() ? text() : text().mid(from, length),
                      replacement, anchorBefore, cursorBefore};
    QString removed = change.removed;
    replace(from, length, replacement);
    m_history.record(std::move(change), kind);
    return removed;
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

void TextDocument::replace(qsizetype pos, qsizetype length, const QString &with) {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype column = pos - m_lines.lineStart(line);
    const qsizetype removedLines = m_lines.lineOf(pos + length) - line;
    const qsizetype linesBefore = m_lines.lineCount();
    const bool whole = pos == 0 && length == text().size();
    const TextLayout::Run removed =
        whole ? TextLayout::Run{} : m_layout.measure(QStringView(text()).mid(pos, length));
    m_lines.replace(pos, length, with);
    if (whole)
        m_layout.clear();
    else
        m_layout.textEdited(line, column, removedLines,
                            removedLines + m_lines.lineCount() - linesBefore, removed,
                            m_layout.measure(with));
    // Only the lines the change made can be wider than before; the widest one is not walked
    // again, since the width never has to shrink.
    noteLineWidth(line);
    noteLineWidth(m_lines.lineOf(pos + with.size()));
}
