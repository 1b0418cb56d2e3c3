#pragma once

#include <QString>
#include <QStringView>

#include <limits>
#include <vector>

// A text split into display lines. The text is kept exactly as given (CR LF stays CR LF) and
// shared with the caller rather than copied; a line ends at LF, CR LF or a lone CR. A text that
// ends with a line end has an empty last line, where the cursor can stand.
//
// The index is sparse: it keeps where a line starts at least every 64 lines and every 4096
// characters, and at every line longer than that; the starts in between are found by scanning
// from the nearest kept one, a few thousand characters at most. So a text of nothing but line
// ends takes an eighth of a byte a line, not four, and every question is answered in bounded
// time whatever the text. Offsets are 32 bits, so texts are limited to 4 G characters
// (maxTextLength); longer ones raise RuntimeError.
class TextLines {
  public:
    using Offset = quint32;
    static constexpr qsizetype maxTextLength = std::numeric_limits<Offset>::max();
    // Tests make the kept starts denser, and the parts a whole text is indexed in smaller, to
    // reach every case in a small text.
    explicit TextLines(qsizetype markEveryLines = 64, qsizetype markEveryCharacters = 4096,
                       qsizetype partCharacters = 1 << 20)
        : m_everyLines(markEveryLines), m_everyCharacters(markEveryCharacters),
          m_partCharacters(partCharacters) {
        m_marks.push_back({0, 0});
    }

    void setText(const QString &text);
    const QString &text() const { return m_text; }

    qsizetype lineCount() const { return m_lineCount; }
    qsizetype lineStart(qsizetype line) const;
    // Characters in the line, not counting its line end.
    qsizetype lineLength(qsizetype line) const;
    QStringView line(qsizetype line) const;
    // The line that holds position `pos` (0 to the text's length).
    qsizetype lineOf(qsizetype pos) const;
    // The most characters in one line; kept up to date as the text grows, so it is never too
    // small for the horizontal scroll range.
    qsizetype longestLineLength() const { return m_longest; }
    qsizetype longestLine() const { return m_longestLine; }

    // Replaces `removed` characters at `pos` by `inserted`, indexing again only around the
    // change: its cost is that of the change, whatever the length of the line it lands on.
    void replace(qsizetype pos, qsizetype removed, const QString &inserted);

    // Cursor steps: a CR LF pair and a surrogate pair each count as one step.
    qsizetype nextPosition(qsizetype pos) const;
    qsizetype previousPosition(qsizetype pos) const;

    // Bytes the index takes; for the benchmarks.
    qsizetype indexBytes() const {
        return static_cast<qsizetype>(m_marks.capacity() * sizeof(Mark));
    }

  private:
    struct Mark {
        Offset line;
        Offset start;
    };
    // Where the line starting at `start` ends (its line end's first character), and where the
    // next line starts (-1 at the text's end); looks no further than `limit`.
    qsizetype endOfLine(qsizetype start, qsizetype limit = -1) const;
    qsizetype nextStart(qsizetype end) const;
    // Whether the start of a line of `length` characters is kept, `last` being the one before.
    bool keepsStart(Mark last, qsizetype line, qsizetype start, qsizetype length) const;
    size_t markAtOrBeforeLine(qsizetype line) const;
    size_t markAtOrBeforePos(qsizetype pos) const;
    qsizetype lengthFrom(qsizetype line, qsizetype start) const;
    // Indexes the lines from `line` (starting at `start`) on, scanning for line ends from
    // `scanFrom`, until the line that starts at `stopAt` (a kept start after a change, or past
    // the text's end); appends the starts to keep to `marks`, `last` being the one kept before.
    // From `jumpFrom` on (when not -1) the line in hand is known to end at `tailEnd`.
    struct Indexed {
        qsizetype reached;     // the number of the line at `stopAt`, or the count of lines
        qsizetype longest;     // the most characters in a line indexed
        qsizetype longestLine; // and that line
    };
    Indexed indexLines(qsizetype line, qsizetype start, qsizetype scanFrom, qsizetype stopAt,
                       std::vector<Mark> &marks, Mark last, qsizetype jumpFrom,
                       qsizetype tailEnd) const;

    // A whole text is indexed in parts, each on a thread of its own; a part starts at a line.
    struct Part {
        std::vector<Mark> marks; // line numbers from the part's first line, which is kept
        qsizetype lines = 0;
        qsizetype longest = 0;
        qsizetype longestLine = 0;
    };
    Part indexPart(qsizetype from, qsizetype to) const;
    void indexWholeText();

    qsizetype m_everyLines;
    qsizetype m_everyCharacters;
    qsizetype m_partCharacters;
    QString m_text;
    std::vector<Mark> m_marks; // by line and by start alike; never empty
    qsizetype m_lineCount = 1;
    qsizetype m_longest = 0;
    qsizetype m_longestLine = 0;
};
