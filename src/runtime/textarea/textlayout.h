#pragma once

#include "linetext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>

#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QPalette;
class QTextLayout;

// Where the characters of one line go on the screen, on one of two paths:
//  - a line of up to engineLimit characters is laid out by Qt's text engine (QTextLayout):
//    shaping, bidirectional order, combining marks and emoji sequences, as every Qt text field;
//  - a longer line, or one with a character (grapheme cluster) longer than clusterLimit, is placed
//  by adding up the advances of its characters (kerning off, no
//    shaping, left to right), with the x position of every 1024th character kept, which is what
//    keeps a line of ten million characters fast and legible to its end.
// Caret placement, hit testing, the selection and the drawing of a line all come from the same
// path, so what is selected is what is drawn as selected.
//
// Lines are named by their number and handed in with their text; clear() forgets every laid-out
// line, and the text box calls it whenever the text changes.
class TextLayout {
  public:
    static constexpr qsizetype engineLimit = 4096;
    // The engine shapes a character in a time that grows with the square of its length: a
    // letter with 4,095 accents took 45-75 ms, a file of 40 such lines 1.7 s to show. Text in
    // any script stays far below this (Unicode's stream-safe form allows 30 marks in a row).
    static constexpr qsizetype clusterLimit = 64;

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout &) = delete;
    TextLayout &operator=(const TextLayout &) = delete;

    void setFont(const QFont &font);
    int lineHeight() const { return m_lineHeight; }
    double averageCharWidth() const { return m_metrics->averageCharWidth(); }
    void clear();
    // The text changed at `column` of `line`: `removedLines` lines after it went and
    // `insertedLines` came. What is laid out of the lines before stays, so does the part of a
    // long line before the change, and the lines after it are renumbered: an edit costs what it
    // changes, however long the line it lands on.
    // What a piece of text adds to a long line's width; `plain` when it holds no tab and no line
    // end, so that its advance is the same wherever it stands.
    struct Run {
        double advance = 0;
        bool plain = true;
    };
    Run measure(QStringView text) const;
    void textEdited(qsizetype line, qsizetype column, qsizetype removedLines,
                    qsizetype insertedLines, Run removed, Run inserted);

    // Text being composed by an input method, shown inside `line` at `column`; empty for none.
    void setPreedit(qsizetype line, qsizetype column, const QString &text);

    double width(qsizetype line, const LineText &text) const;
    // Whether the line reads right to left: its first strong character is of a right-to-left
    // script, as in Qt's own text. Such a line is laid out from x = 0 like any other; the text
    // box places it against the right edge. Long lines always read left to right.
    bool isRightToLeft(qsizetype line, const LineText &text) const;
    // Whether the line's order on the screen differs from the logical one (it holds
    // right-to-left text), so that Left and Right must move by what is seen.
    bool hasVisualOrder(qsizetype line, const LineText &text) const;
    // The column Left (toRight false) or Right moves the caret to from `column`, by what is
    // on the screen; -1 at the line's edge on that side.
    qsizetype visualStep(qsizetype line, const LineText &text, qsizetype column,
                         bool toRight) const;
    // The caret's x for a column, and the column nearest to an x (both from the line's left).
    // At the column where text is being composed, preeditCursor counts into that text.
    double cursorToX(qsizetype line, const LineText &text, qsizetype column,
                     qsizetype preeditCursor = 0) const;
    qsizetype xToCursor(qsizetype line, const LineText &text, double x) const;
    // The left and right edges of where the characters [column, end) (one cluster) are drawn:
    // their own box, also where the direction changes.
    std::pair<double, double> characterEdges(qsizetype line, const LineText &text, qsizetype column,
                                             qsizetype end) const;
    // The column of the character drawn under x, or the line's length when x lies right of the
    // line's drawn end.
    qsizetype characterAt(qsizetype line, const LineText &text, double x) const;

    // Draws the part of the line between the x positions `left` and `right`, with the columns
    // [selFrom, selTo) highlighted; `origin` is where x = 0 of the line's top lies.
    void draw(QPainter &painter, qsizetype line, const LineText &text, QPointF origin, double left,
              double right, qsizetype selFrom, qsizetype selTo, const QPalette &palette) const;

    // How many characters the long-line path has added up so far: what an edit costs there.
    qint64 charactersSummed() const { return m_summed; }

  private:
    // The engine's layout of the line, or null for a line on the long-line path.
    QTextLayout *laidOut(qsizetype line, const LineText &text) const;
    QTextLayout *keep(qsizetype line, std::unique_ptr<QTextLayout> layout) const;

    // The long-line path.
    template <typename Text> double charEnd(const Text &line, qsizetype i, double x) const;
    double advanceOf(char16_t c) const;
    double advanceOf(char32_t codePoint) const;
    // The x of every stride-th column of a long line, worked out as far as asked and kept.
    struct LongLine {
        std::vector<double> xs{0}; // x of every stride-th column, as far as worked out
        double width = -1;         // the whole line's, when known
        bool tabFree = false;      // no tab in it: an edit changes the width by its own advance
        bool tabSeen = false;      // a tab lies before the last checkpoint worked out
    };
    LongLine &longLine(qsizetype line) const;
    void extendCheckpoints(LongLine &known, const LineText &text, qsizetype upTo) const;
    double sumToColumn(qsizetype line, const LineText &text, qsizetype column) const;
    qsizetype columnAtX(qsizetype line, const LineText &text, double x, bool nearest,
                        double *start = nullptr) const;
    void drawSummed(QPainter &painter, qsizetype line, const LineText &text, QPointF origin,
                    double left, double right, qsizetype selFrom, qsizetype selTo,
                    const QPalette &palette) const;

    QFont m_font;      // the engine path's font
    QFont m_plainFont; // the long-line path's: kerning off, so advances add up
    std::optional<QFontMetricsF> m_metrics;
    int m_lineHeight = 1;
    int m_ascent = 0;
    double m_tabWidth = 8;

    struct Preedit {
        qsizetype line = -1;
        qsizetype column = 0;
        QString text;
    } m_preedit;

    mutable std::list<std::pair<qsizetype, std::unique_ptr<QTextLayout>>> m_layouts; // recent first
    mutable std::vector<float> m_advances; // per UTF-16 unit, -1 = not yet measured
    mutable std::unordered_map<char32_t, float> m_wideAdvances; // past U+FFFF, as measured
    mutable qint64 m_summed = 0;
    mutable std::list<std::pair<qsizetype, LongLine>> m_checkpointCache;
};
