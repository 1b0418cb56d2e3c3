#pragma once

#include "linetext.h"
#include "piecetable.h"
#include "textedit.h"
#include "textlayout.h"

#include <QHash>

// What a text box holds: its text (pieces of UTF-8 bytes that also count the lines), its
// laid-out lines and its undo history, kept in step. Every change of the text, an edit of the
// user's, an undo or a redo, is one call here that brings all of them up to date; the text box
// is the view (the caret, the selection, scrolling, painting) and takes the input.
//
// Positions are UTF-16 units of the text as it reads, every line end CR LF, in 64 bits. Only the
// lines asked for are decoded, and only the lines on the screen are asked for; of a long line,
// only the parts read.
class TextDocument {
  public:
    // Replaces the whole text; the undo history starts afresh.
    void setText(const QString &text) { setText(PieceTable::fromText(text)); }
    void setText(PieceTable text);
    // The whole text, made when asked; for small texts and tests.
    QString text() const { return m_text.toString(); }
    const PieceTable &pieces() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    QString mid(qsizetype pos, qsizetype length) const { return m_text.mid(pos, length); }

    qsizetype lineCount() const { return m_text.lineCount(); }
    qsizetype lineStart(qsizetype line) const { return m_text.lineStart(line); }
    qsizetype lineLength(qsizetype line) const { return m_text.lineLength(line); }
    qsizetype lineOf(qsizetype pos) const { return m_text.lineOf(pos); }
    // The line's text without its line end. Short lines asked for last are kept decoded; a
    // long one is read a part at a time (LineText).
    LineText line(qsizetype line) const;
    // Cursor steps over a line end and a surrogate pair, each one step.
    qsizetype nextPosition(qsizetype pos) const;
    qsizetype previousPosition(qsizetype pos) const;
    qsizetype longestLineLength() const { return m_text.longestLineLength(); }
    qsizetype longestLine() const { return m_text.longestLine(); }

    const TextLayout &layout() const { return m_layout; }
    void setFont(const QFont &font);
    // Text being composed by an input method, shown at position `pos`; empty for none.
    void setPreedit(qsizetype pos, const QString &text);

    // Replaces `length` characters at `from` by `replacement` as a step of the user's, which
    // undo takes back to the selection given (anchor and cursor before it). A line end or a
    // surrogate pair is never cut: where the change really started, and what it removed.
    struct Edited {
        qsizetype start = 0;
        PieceTable removed;
    };
    Edited edit(qsizetype from, qsizetype length, const PieceTable &replacement,
                EditHistory::Kind kind, qsizetype anchorBefore, qsizetype cursorBefore);
    // Replaces everything from `from` on by `more`, as no step of the user's: what it removed.
    // (The undo history's steps all lie before `from`, and stay right.)
    PieceTable replaceEnd(qsizetype from, const PieceTable &more) {
        return replace(from, size() - from, more).removed;
    }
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
    // Changes the text and tells the layout what changed.
    PieceTable::Replaced replace(qsizetype pos, qsizetype length, const PieceTable &with);
    // Brings the decoded lines in step with a change at `column` of `line`; `inserted` is what
    // came in when the change stays inside the line, else null.
    void keepDecoded(qsizetype line, qsizetype column, qsizetype removed, qsizetype removedLines,
                     qsizetype insertedLines, const QString *inserted);
    void noteLineWidth(qsizetype line) { widen(m_layout.width(line, this->line(line))); }

    PieceTable m_text;
    mutable QHash<qsizetype, QString> m_decoded; // short lines decoded since the last change
    TextLayout m_layout;
    EditHistory m_history;
    double m_width = 0;
};
