#pragma once

#include <QStringView>

// The units of a line that the caret, the mouse, Backspace and the accessible interface work in:
// characters as the user sees them (grapheme clusters) and words. This is the one word rule of
// the text box: Ctrl+arrows, double-click and a screen reader's words all come from here.
//
// A line is cut into pieces at Unicode's word boundaries (QTextBoundaryFinder); a piece that
// holds a letter or a digit is a word ("don't", "3.14", "x_y", a Thai word found by the
// dictionary, one ideograph), the others (spaces, punctuation, an emoji) are gaps between words.
// Boundaries are looked for in windows of a few thousand characters around a position and the
// windows slide along as far as needed, so a line of millions of characters costs what the
// distance travelled costs. Everything works on one line's text, without its line end; columns
// count UTF-16 units from the line's start.
namespace textunits {

// Where the character (grapheme cluster) that starts at, or holds, `column` ends; the line's
// length at its end.
qsizetype nextCluster(QStringView line, qsizetype column);
// Where the character before `column` starts; 0 at the line's start.
qsizetype previousCluster(QStringView line, qsizetype column);
// The start of the character that holds `column` (`column` itself at a boundary).
qsizetype clusterStart(QStringView line, qsizetype column);

// The length of the line's longest character (grapheme cluster), in UTF-16 units; for lines
// short enough to look at whole.
qsizetype longestCluster(QStringView line);

// What Backspace takes before `column`: the start of what it removes. Emoji sequences (joined
// with zero-width joiners, skin tones, flags, keycaps) go whole; anything else loses its last
// code point, so that a combining accent, a vowel sign or a virama can be typed again.
qsizetype backspaceStart(QStringView line, qsizetype column);

// The piece of the line that holds `column` (column < the line's length).
struct Piece {
    qsizetype from = 0;
    qsizetype to = 0;
    bool word = false;
};
Piece pieceAt(QStringView line, qsizetype column);
// Ctrl+Right: the start of the next word after `column`, or the line's end.
qsizetype nextWordStart(QStringView line, qsizetype column);
// Ctrl+Left: the start of the word before `column` (or that holds it), or the line's start.
qsizetype previousWordStart(QStringView line, qsizetype column);

} // namespace textunits
