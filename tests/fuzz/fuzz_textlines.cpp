// The line index against a naive model: a text built from the input, then edits taken from the
// input; after every step the lines, their starts, the line of every position, the cursor
// steps and the longest line agree with a plain split of the same text.

#include "textlines.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// Characters that matter to the index: line ends, surrogates and plain letters.
QString textFrom(const uint8_t *&p, const uint8_t *end, size_t count) {
    static const char16_t alphabet[] = {u'a', u'b', u'\r', u'\n', 0xD83D, 0xDE00, u' ', 0x00E9};
    QString text;
    for (size_t i = 0; i < count && p < end; ++i, ++p)
        text += QChar(alphabet[*p % 8]);
    return text;
}

struct Model {
    std::vector<qsizetype> starts;
    std::vector<qsizetype> lengths;
};

Model modelOf(const QString &t) {
    Model m{{0}, {}};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'\r' && t[i] != u'\n')
            continue;
        m.lengths.push_back(i - lineStart);
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
        m.starts.push_back(lineStart);
    }
    m.lengths.push_back(t.size() - lineStart);
    return m;
}

void check(const TextLines &lines, bool exactLongest) {
    static_assert(sizeof(qsizetype) == 8);
    const QString &t = lines.text();
    const Model m = modelOf(t);
    if (lines.lineCount() != static_cast<qsizetype>(m.starts.size()))
        std::abort();
    qsizetype longest = 0;
    for (size_t l = 0; l < m.starts.size(); ++l) {
        const auto line = static_cast<qsizetype>(l);
        if (lines.lineStart(line) != m.starts[l] || lines.lineLength(line) != m.lengths[l])
            std::abort();
        longest = std::max(longest, m.lengths[l]);
    }
    if (lines.longestLineLength() < longest ||
        (exactLongest && lines.longestLineLength() != longest))
        std::abort();
    if (lines.lineLength(lines.longestLine()) != longest && exactLongest)
        std::abort();
    for (qsizetype pos = 0; pos <= t.size(); ++pos) {
        const qsizetype line = lines.lineOf(pos);
        if (line < 0 || line >= lines.lineCount() || lines.lineStart(line) > pos ||
            (line + 1 < lines.lineCount() && lines.lineStart(line + 1) <= pos))
            std::abort();
        const qsizetype next = lines.nextPosition(pos);
        if (next < pos || next > t.size() || (pos < t.size() && next == pos) ||
            lines.previousPosition(next) > pos)
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const uint8_t *p = data;
    const uint8_t *end = data + size;
    if (p == end)
        return 0;
    // Kept starts every 1 to 4 lines and 1 to 16 characters, and the whole text indexed in one
    // part or in parts of 2 to 11 characters: every case of the sparse index in a text of a few
    // dozen characters.
    const uint8_t spacing = *p++;
    const qsizetype partCharacters[] = {1 << 20, 2, 5, 11};
    TextLines lines(1 + spacing % 4, 1 + (spacing / 4) % 16, partCharacters[spacing / 64]);
    if (p == end)
        return 0;
    const size_t count = *p++ % 64;
    lines.setText(textFrom(p, end, count));
    check(lines, true);
    while (end - p >= 3) {
        const qsizetype length = lines.text().size();
        const qsizetype pos = *p++ % (length + 1);
        const qsizetype removed = *p++ % (length - pos + 1);
        const size_t insertedCount = *p++ % 8;
        const QString inserted = textFrom(p, end, insertedCount);
        lines.replace(pos, removed, inserted);
        check(lines, false);
    }
    return 0;
}
