#pragma once

#include "piecetable.h"

#include <QString>
#include <QStringView>

// One line's text (without its line end) as the layout and the caret read it. A line of up to
// partUnits units is decoded whole; a longer one is decoded a part at a time, where it is read,
// so that a file of one line of hundreds of megabytes costs its bytes and a part or two in view,
// not the whole line again as UTF-16. Parts start at multiples of partUnits, so a run of units
// that does not cross such a multiple (the layout's strides) lies in one part.
//
// A copy shares what is decoded; it reads the text as it was when the line was asked for.
class LineText {
  public:
    static constexpr qsizetype partUnits = 64 * 1024;
    // How far either side of a column the words and characters around it are looked for: a
    // word or a character (grapheme cluster) longer than that is stepped through in pieces.
    static constexpr qsizetype reach = 4096;

    LineText() = default;
    LineText(QString text); // NOLINT: a decoded line is a line text
    // The line of `pieces` that starts at `start` and holds `length` units.
    LineText(PieceTable pieces, qsizetype start, qsizetype length);

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool isDecodedWhole() const { return m_whole; }
    // The whole line; only for a line decoded whole (empty otherwise).
    QStringView whole() const { return m_whole ? QStringView(m_part) : QStringView(); }

    QChar operator[](qsizetype i) const { return QChar(unitAt(i)); }
    char16_t unitAt(qsizetype i) const {
        if (i - m_partStart >= 0 && i - m_partStart < m_part.size())
            return m_part[i - m_partStart].unicode();
        return decodePart(i);
    }
    // The decoded part that holds unit i (kept as the part last read); *start is where it
    // begins in the line.
    QString partAt(qsizetype i, qsizetype *start) const;
    QString mid(qsizetype from, qsizetype length) const;
    QString toString() const { return mid(0, m_size); }

    // The text around a column, reach units either side of it (the whole line when it is
    // decoded whole), and where that text starts in the line.
    struct Around {
        QString text;
        qsizetype offset = 0;
    };
    Around around(qsizetype column) const;

  private:
    char16_t decodePart(qsizetype i) const;

    PieceTable m_pieces;
    qsizetype m_start = 0;
    qsizetype m_size = 0;
    bool m_whole = true;
    mutable QString m_part; // the whole line, or the part last read
    mutable qsizetype m_partStart = 0;
};
