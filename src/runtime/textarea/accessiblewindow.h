#pragma once

#include <QString>

#include <optional>
#include <utility>

class PieceTable;
class QObject;
class TextDocument;

// The part of a text box's text that a screen reader sees. Qt's accessible text interfaces count
// in int, and a text can be longer than that (a log of gigabytes), so a screen reader is shown a
// window of the text around the caret: its offset o is the text's position base() + o, its
// character count the window's length. A text that fits is shown whole, from 0.
//
// The window moves when the caret comes near an edge of it that is not the text's own (or the
// window has grown too long by edits), to a line start when one is near, with the caret well
// inside; the screen reader is then told that the window's text was replaced, and where the
// caret is. Edits are told at their offsets in the window; an edit that reaches out of the
// window is told as far as it lies inside.
//
// The text box keeps it in step with every change of its text and every move of its caret, and
// the events it sends a screen reader of those go through here, as do the accessible interface's
// offsets (textaccessible.cpp).
class AccessibleWindow {
  public:
    // A text up to this many units is shown whole: INT_MAX, unless a test makes it smaller so
    // that short texts behave as texts of gigabytes do. 0 restores the default.
    static void setLimitForTesting(qsizetype units);
    static qsizetype limit();

    qsizetype base() const { return m_base; }
    qsizetype end() const { return m_end; }
    int length() const { return offset(m_end); }
    // A position of the text as an offset of the window, clamped to the window; and back.
    int offset(qsizetype pos) const;
    qsizetype position(int offset) const;
    // The part of [from, to) inside the window, as text positions (empty at the nearer edge
    // when none is).
    std::pair<qsizetype, qsizetype> clip(qsizetype from, qsizetype to) const;
    std::pair<qsizetype, qsizetype> clip(std::pair<qsizetype, qsizetype> range) const {
        return clip(range.first, range.second);
    }

    // The text box's changes, each told to a screen reader (on `box`) when one listens.
    // Before the whole text is replaced: the window's text, when it is small enough to be told.
    std::optional<QString> textBeforeReset(const TextDocument &doc, qsizetype newSize) const;
    // The whole text was replaced; the caret is at its start.
    void reset(QObject *box, const TextDocument &doc, const std::optional<QString> &old);
    // [position, position + removed) was replaced by `inserted`; the caret is at `cursor`.
    void edited(QObject *box, qsizetype position, const PieceTable &removed,
                const PieceTable &inserted, qsizetype cursor);
    // The caret (and the selection's other end) moved, or the text changed under it.
    void caretMoved(QObject *box, const TextDocument &doc, qsizetype cursor, qsizetype anchor,
                    bool selectionChanged);

  private:
    // Moves the window where it should be for a caret at `cursor`: whether it moved.
    bool follow(const TextDocument &doc, qsizetype cursor);

    qsizetype m_base = 0;
    qsizetype m_end = 0;
};
