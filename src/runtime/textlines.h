#pragma once

#include <QString>
#include <QStringView>

#include <limits>
#include <vector>

// A text split into display lines. The text is kept exactly as given (CR LF stays CR LF) and
// shared with the caller rather than copied; a line ends at LF, CR LF or a lone CR. A text that
// ends with a line end has an empty last line, where the cursor can stand.
//
// Line starts are kept in 32 bits, four bytes a line, so texts are limited to 4 G characters
// (maxTextLength); longer ones raise RuntimeError.
class TextLines {
  public:
    using Offset = quint32;
    static constexpr qsizetype maxTextLength = std::numeric_limits<Offset>::max();

    TextLines() { m_starts.push_back(0); }

    void setText(const QString &text);
    const QString &text() const { return m_text; }

    qsizetype lineCount() const { return static_cast<qsizetype>(m_starts.size()); }
    qsizetype lineStart(qsizetype line) const { return m_starts[static_cast<size_t>(line)]; }
    // Characters in the line, not counting its line end.
    qsizetype lineLength(qsizetype line) const;
    QStringView line(qsizetype line) const {
        return QStringView(m_text).mid(lineStart(line), lineLength(line));
    }
    // The line that holds position `pos` (0 to the text's length).
    qsizetype lineOf(qsizetype pos) const;
    // The most characters in one line; kept up to date as the text grows, so it is never too
    // small for the horizontal scroll range.
    qsizetype longestLineLength() const { return m_longest; }
    qsizetype longestLine() const { return m_longestLine; }

    // Replaces `removed` characters at `pos` by `inserted`, re-indexing only the lines touched.
    void replace(qsizetype pos, qsizetype removed, const QString &inserted);

    // Cursor steps: a CR LF pair and a surrogate pair each count as one step.
    qsizetype nextPosition(qsizetype pos) const;
    qsizetype previousPosition(qsizetype pos) const;

  private:
    // Appends the starts of the lines that begin after `from` and before `to`, and at `to`
    // too when `includeEnd` is set.
    void scanLineStarts(qsizetype from, qsizetype to, bool includeEnd,
                        std::vector<Offset> &starts) const;
    void noteLength(qsizetype line);

    QString m_text;
    std::vector<Offset> m_starts; // where each line begins; never empty
    qsizetype m_longest = 0;
    qsizetype m_longestLine = 0;
};
