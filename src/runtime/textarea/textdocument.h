#pragma once

#include "textedit.h"
#include "textlayout.h"
#include "textlines.h"

// What a text box holds: its text, the index of its lines, its laid-out lines and its undo
// history, kept in step. Every change of the text, an edit of the user's, an undo or a redo, is
// one call here that brings all of them up to date; the text box is the view (the caret, the
// selection, scrolling, painting) and takes the input.
class TextDocument {
  public:
    // Replaces the whole text; the undo history starts afresh.
    void setText(const QString &text);
    const QString &text() const { return m_lines.text(); }
    const TextLines &lines() const { return m_lines; }
    const TextLayout &layout() const { return m_layout; }
    void setFont(const QFont &font);
    // Text being composed by an input method, shown at position `pos`; empty for none.
    void setPreedit(qsizetype pos, const QString &text);

    // Replaces `length` characters at `from` by `replacement` as a step of the user's, which
    // undo takes back to the selection given (anchor and cursor before it). Returns the text
    // removed.
    QString edit(qsizetype from, qsizetype length, const QString &replacement,
                 EditHistory::Kind kind, qsizetype anchorBefore, qsizetype cursorBefore);
    // The next edit starts a step of its own (the cursor moved, the text was copied...).
    void closeStep() { m_history.closeStep(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // Takes the last step back, or makes the last one taken back again: the change as it was
    // recorded (valid until the next change), or null when there is none.
    const TextChange *undo();
    const TextChange *redo();

    // The widest line known, in pixels: never less than the line with the most characters, and
    // widened as wider lines are laid out; it never shrinks, so the scroll range never jumps.
    double width() const { return m_width; }
    // Something of the text was found to be this wide: whether that widened it.
    bool widen(double width);

  private:
    // Changes the text and tells the line index and the layout what changed.
    void replace(qsizetype pos, qsizetype length, const QString &with);
    void noteLineWidth(qsizetype line) { widen(m_layout.width(line, m_lines.line(line))); }

    TextLines m_lines;
    TextLayout m_layout;
    EditHistory m_history;
    double m_width = 0;
};
