#pragma once

#include "piecetable.h"

#include <vector>

// One change of a text: `removed` at `position` replaced by `inserted`, with the selection
// (anchor and cursor) before it. Both texts are pieces that share the document's bytes, so a
// change costs what it changed to keep, however large.
struct TextChange {
    qsizetype position = 0;
    PieceTable removed;
    PieceTable inserted;
    qsizetype anchorBefore = 0;
    qsizetype cursorBefore = 0;
};

// The undo and redo history of a text box. A change of the same kind that carries on the last
// one joins it, so that a run of typing, or of Backspace or Delete, is undone in one step.
// Removed text is kept as the pieces the change took: undoing "select all, delete" on a large
// text holds no second copy of it.
class EditHistory {
  public:
    enum class Kind { Typing, Deleting, Other };

    void clear();
    // Records a change that was just made.
    void record(TextChange change, Kind kind);
    // The next record starts a step of its own (the cursor moved, the text was copied...).
    void closeStep() { m_open = false; }

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    // The change to revert, or to make again; it moves to the other list. Only valid until the
    // history changes again.
    const TextChange &takeUndo();
    const TextChange &takeRedo();

  private:
    std::vector<TextChange> m_done;
    std::vector<TextChange> m_undone;
    Kind m_lastKind = Kind::Other;
    bool m_open = false; // the last step may still grow
};
