#pragma once

#include "textbytes.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

// A text kept as pieces of UTF-8 bytes (the file's bytes as read, and the bytes of what was
// typed or pasted), in a balanced tree whose every node also knows how many bytes, characters
// and line ends are below it. So finding a position, a line or a line's start is a walk down
// the tree and a scan of one piece of at most maxPieceBytes(), and an edit costs the change and
// a walk, whatever the size of the text.
//
// The text it reads as is the one rule of line ends for the whole program: a line ends at LF,
// CR LF or a lone CR as stored, and every line end reads as CR LF. Positions count UTF-16 units
// of the text so read, in 64 bits. A position inside a CR LF or inside a surrogate pair has no
// place in the bytes: an edit's start moves back to before it, an edit's end on to after it.
//
// The tree is never changed in place: an edit makes new nodes along its path and shares the
// rest. A copy of a table is therefore cheap, stays as it was whatever happens to the original,
// and can be read on another thread (a search, say) while the window goes on editing.
class PieceTable {
  public:
    // Pieces made from a buffer are this long at most (16 KiB); tests make them a few bytes
    // long (0 restores the usual length) so that a short text has many.
    static qint64 maxPieceBytes();
    static void setMaxPieceBytesForTesting(qint64 bytes);
    // Nodes of the tree this thread has looked at to read bytes so far: what a read costs.
    static qint64 nodesVisitedForTesting();

    PieceTable();
    // The bytes [from, to) of `bytes`, which must be valid UTF-8 and not split a character or a
    // CR LF at either end. The pieces are counted in parts on threads of their own when there
    // are many.
    explicit PieceTable(SharedBytes bytes, qint64 from = 0, qint64 to = -1);
    // The text as bytes of its own; a lone surrogate, which has no UTF-8 form, becomes U+FFFD.
    static PieceTable fromText(QStringView text);

    qint64 size() const;     // UTF-16 units, every line end counted as two
    qint64 byteSize() const; // bytes as stored
    qint64 lineCount() const;
    bool isEmpty() const { return byteSize() == 0; }

    qint64 lineStart(qint64 line) const;
    // Units in the line, not counting its line end.
    qint64 lineLength(qint64 line) const { return lineSpan(line).length; }
    // Both at once: the line's start and its length.
    struct Span {
        qint64 start = 0;
        qint64 length = 0;
    };
    Span lineSpan(qint64 line) const;
    // The line that holds `pos`; a position inside a line end belongs to the line it ends.
    qint64 lineOf(qint64 pos) const;
    // The line's text without its line end.
    QString line(qint64 line) const;
    // The text [pos, pos + length), every line end as CR LF.
    QString mid(qint64 pos, qint64 length) const;
    QString toString() const { return mid(0, size()); }
    // The UTF-16 unit at `pos` (CR and LF for the two halves of a line end).
    char16_t at(qint64 pos) const;

    // Replaces [from, from + length) by `with` (positions move out of line ends and surrogate
    // pairs as said above). Returns where the change really starts and what it removed, so
    // that replace(start, with.size(), removed) takes it back.
    struct Replaced;
    Replaced replace(qint64 from, qint64 length, const PieceTable &with);
    // The text [from, to) as a table of its own that shares these bytes.
    PieceTable slice(qint64 from, qint64 to) const;
    void append(const PieceTable &more);
    void prepend(const PieceTable &more);

    // The stored bytes.
    enum class Snap { Down, Up };
    qint64 byteOf(qint64 pos, Snap snap = Snap::Down) const;
    qint64 positionOfByte(qint64 byte) const;
    // Calls `run(bytes, size, firstByte)` for the stored bytes from byte `from` on, in order, a
    // piece at a time, until it returns false. A piece holds whole characters and whole CR LFs.
    void forEachPiece(qint64 from,
                      const std::function<bool(const char *, qint64, qint64)> &run) const;

    // The longest line in units: exact for a table made from bytes or text, and not made
    // shorter by edits (it is a scroll range's floor, which must never be too small). Not
    // kept for a slice.
    qint64 longestLineLength() const { return m_longest; }
    qint64 longestLine() const { return m_longestLine; }

    // Memory the tree itself takes, besides the bytes; for the benchmarks.
    qint64 treeBytes() const;

    struct Node;
    using NodePtr = std::shared_ptr<const Node>;
    // Counts of a run of bytes.
    struct Sum {
        qint64 bytes = 0;
        qint64 units = 0;
        qint64 lineEnds = 0;
    };

  private:
    // The byte where a line starts.
    qint64 lineStartByte(qint64 line) const;

    explicit PieceTable(NodePtr root) : m_root(std::move(root)) {}
    void noteLine(qint64 line);

    NodePtr m_root;
    qint64 m_longest = 0;
    qint64 m_longestLine = 0;
    bool m_longestKnown = false; // false for a slice, whose lines were not scanned
};

struct PieceTable::Replaced {
    qint64 start = 0;
    PieceTable removed;
};
