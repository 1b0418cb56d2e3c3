// Finding text in UTF-8 bytes: what matches (case in every script, whole words, expressions, line
// ends, empty matches), going forwards and backwards round the text, counting in parts, and the
// faults of expressions. Every table runs with runs of many sizes, so that the edges of the runs a
// text is given in fall everywhere, also inside a match's surroundings.

#include "bytesruns.h"
#include "findrunner.h"
#include "pcre2code.h"
#include "textsearch.h"
#include "textunits.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <thread>

#include <limits>
#include <optional>

namespace {

// Checks TextSearch, which finds a SearchPattern in UTF-8 text handed over as runs of bytes,
// against fixed tables and against a reference that runs PCRE2 once over the whole text
// (wholeTextMatches). CutRuns and cutsOf split a text at fixed or random places, and TextSearch's
// static testing hooks shrink its zone, match limit and part threshold; each hook is put back to 0
// by a scope guard, since a failed QVERIFY returns early. Later slots cover stopping, giving up on
// a line, wrapping, counting in parts and FindRunner dropping superseded jobs. noLimit is the end
// passed to forEach to mean the whole text.
constexpr qint64 noLimit = std::numeric_limits<qint64>::max();
// Runs of one line each, of a few lines, and of everything.
const qint64 runSizes[] = {1, 7, 1 << 20};

// The letters fill SearchOptions in the order match case, whole words, expression; faults() relies
// on that order when it writes {false, false, true} for an expression.
SearchOptions optionsOf(const QString &flags) {
    return {flags.contains(u'c'), flags.contains(u'w'), flags.contains(u'x')};
}

// Every match as "column:text", the column in UTF-16 units of the text.
QStringList matchesIn(const QByteArray &bytes, const QString &needle, const QString &flags,
                      qint64 runBytes) {
    // The three-argument form of BytesRuns is the one whose run size varies; the forEach below
    // returns true on every match so that none are skipped.
    const BytesRuns runs(bytes, 0, runBytes);
    const TextSearch search(SearchPattern(needle, optionsOf(flags)), runs);
    QStringList out;
    search.forEach(0, noLimit, [&](TextSearch::Match m) {
        // The column comes from decoding the bytes before the match and counting UTF-16 units, so
        // a character outside the BMP such as an emoji counts as two.
        out << QStringLiteral("%1:%2")
                   .arg(QString::fromUtf8(bytes.first(m.from)).size())
                   .arg(QString::fromUtf8(bytes.mid(m.from, m.to - m.from)));
        return true;
    });
    return out;
}

// A text of numbered lines "line 1" to "line n", each followed by CR LF.
QByteArray numberedLines(int n) {
    QByteArray text;
    for (int i = 1; i <= n; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}

// Bytes whose positions are their bytes (ASCII), as a text box's snapshot.
class ByteSnapshot : public TextSnapshot {
  public:
    // Uses runs of 4096 bytes. A position equals a byte offset only because the texts given here
    // are ASCII.
    explicit ByteSnapshot(QByteArray bytes) : m_runs(std::move(bytes), 0, 4096) {}
    qint64 byteSize() const override { return m_runs.byteSize(); }
    void visit(qint64 from, qint64 to,
               const std::function<bool(const TextRun &)> &visit) const override {
        m_runs.visit(from, to, visit);
    }
    qint64 byteOfPosition(qint64 pos) const override { return pos; }
    qint64 positionOfByte(qint64 byte) const override { return byte; }
    // Counts only LF bytes before the byte, zero-based, so a byte in the second line gives 1. A
    // line ended by CR alone is not counted.
    qint64 lineOfByte(qint64 byte) const override { return bytes().left(byte).count('\n'); }
    const QByteArray &bytes() const { return m_runs.bytes(); }

  private:
    BytesRuns m_runs;
};

// A text cut where the test says, each run in memory of its own: what a document edited
// everywhere gives a search.
class CutRuns : public TextRuns {
  public:
    // Cuts that do not move past the current start, or that fall at or past the end, are dropped,
    // so repeated, zero and overshooting cuts do no harm. The remainder is always pushed, so an
    // empty text still gives one empty run. For example, size 10 with cuts {4, 8, 12} gives runs
    // at 0, 4 and 8 of 4, 4 and 2 bytes.
    CutRuns(const QByteArray &bytes, const std::vector<qint64> &cuts) : m_size(bytes.size()) {
        qint64 from = 0;
        for (const qint64 cut : cuts) {
            if (cut > from && cut < m_size) {
                m_runs.push_back({bytes.mid(from, cut - from), from});
                from = cut;
            }
        }
        m_runs.push_back({bytes.mid(from), from});
    }
    qint64 byteSize() const override { return m_size; }
    void visit(qint64 from, qint64 to,
               const std::function<bool(const TextRun &)> &visit) const override {
        for (const Run &run : m_runs) {
            const qint64 end = run.first + run.bytes.size();
            // Runs that end at or before from are skipped, and so are empty runs.
            if (end <= from || run.bytes.isEmpty())
                continue;
            // Runs are kept in order of their first byte, so the first one that starts at or past
            // to ends the walk.
            if (run.first >= to)
                return;
            // Only the first run handed over is trimmed, at its front. The last one keeps its full
            // tail and may reach past to, so the visitor must bound the bytes itself. For example,
            // a run at 4 of 4 bytes with from 6 gives skip 2 and a part of 2 bytes at 6.
            const qint64 skip = std::max<qint64>(0, from - run.first);
            const TextRun part{std::string_view(run.bytes.constData() + skip,
                                                static_cast<size_t>(run.bytes.size() - skip)),
                               run.first + skip};
            // A visitor that returns false stops the walk.
            if (!visit(part))
                return;
        }
    }

  private:
    struct Run {
        QByteArray bytes;
        // Offset of the run's first byte in the whole text.
        qint64 first;
    };
    std::vector<Run> m_runs;
    qint64 m_size;
};

// Cuts every `every` bytes, or (every < 0) at random places, seeded with -every.
std::vector<qint64> cutsOf(qint64 size, int every) {
    std::vector<qint64> cuts;
    // With a positive every the generator is built but never used. Zero or a negative every takes
    // steps of 1 to 40 bytes (bounded's upper bound is exclusive). The last cut may overshoot
    // size, and CutRuns drops it.
    QRandomGenerator random(static_cast<quint32>(-every));
    for (qint64 at = 0; at < size;) {
        at += every > 0 ? every : random.bounded(1, 41);
        cuts.push_back(at);
    }
    return cuts;
}

// The rules of a match (textsearch.h) applied to PCRE2 run on the whole text as one subject: a
// match holds no line end (else it is tried again within its line), is not empty, and starts
// and ends where characters (or, with whole words, words) do in its whole line; the next is
// looked for from its end, or from the character after a refused one's start.
std::vector<TextSearch::Match> wholeTextMatches(const QByteArray &text,
                                                const SearchPattern &pattern) {
    std::vector<TextSearch::Match> out;
    // Uses the pattern's own compiled code, so the reference shares the search's compile options
    // such as case folding.
    pcre2_code *code = pattern.compiled()->code;
    pcre2_match_data *data = pcre2_match_data_create_from_pattern(code, nullptr);
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.constData());
    // Returns false when nothing matches or the match is empty. The subject pointer always stays
    // at the text's start, so a shortened length hides what follows the line while lookbehind can
    // still see earlier lines.
    const auto find = [&](size_t length, size_t start, size_t &s, size_t &e) {
        if (pcre2_match(code, subject, length, start, PCRE2_NOTEMPTY, data, nullptr) < 0)
            return false;
        s = pcre2_get_ovector_pointer(data)[0];
        e = pcre2_get_ovector_pointer(data)[1];
        return e > s;
    };
    // Both CR and LF count, so a lone CR ends a line here as it does in the search.
    const auto isLineEndAt = [&](qsizetype i) { return text[i] == '\n' || text[i] == '\r'; };
    // Steps one byte, then over UTF-8 continuation bytes (10xxxxxx), so the next attempt begins on
    // a lead byte. At the start of "ß" (two bytes) it returns at + 2.
    const auto characterAfter = [&](size_t at) {
        ++at;
        while (at < size_t(text.size()) && (text[at] & 0xC0) == 0x80)
            ++at;
        return at;
    };
    const auto edgesFit = [&](qsizetype s, qsizetype e) {
        qsizetype left = s;
        while (left > 0 && !isLineEndAt(left - 1))
            --left;
        qsizetype right = e;
        while (right < text.size() && !isLineEndAt(right))
            ++right;
        const QString line = QString::fromUtf8(text.mid(left, right - left));
        for (const qsizetype at : {s, e}) {
            const qsizetype column = QString::fromUtf8(text.mid(left, at - left)).size();
            if (column == 0 || column == line.size())
                continue;
            if (pattern.options().wholeWords ? textunits::pieceAt(line, column).from != column
                                             : textunits::clusterStart(line, column) != column)
                return false;
        }
        return true;
    };
    size_t pos = 0;
    size_t s = 0;
    size_t e = 0;
    // Stops at the end of the text or at the first attempt that finds nothing.
    while (pos < size_t(text.size()) && find(size_t(text.size()), pos, s, e)) {
        // The first CR or LF at or after the match start, or the text's size when there is none.
        const qsizetype lineEnd = std::min(
            text.indexOf('\n', qsizetype(s)) < 0 ? text.size() : text.indexOf('\n', qsizetype(s)),
            text.indexOf('\r', qsizetype(s)) < 0 ? text.size() : text.indexOf('\r', qsizetype(s)));
        // A match that runs over a line end is tried again from the same start with the subject
        // cut at that line end. If that fails, the search moves one character on. For example, \s+
        // on "a  \r\nb" first spans bytes 1 to 5; the retry with length 3 gives 1 to 3.
        if (lineEnd < qsizetype(e)) {
            const size_t first = s;
            if (!find(size_t(lineEnd), first, s, e)) {
                pos = characterAfter(first);
                continue;
            }
        }
        if (!edgesFit(qsizetype(s), qsizetype(e))) {
            // The next attempt starts one character after a refused match's start, not at its end,
            // so a match that overlaps it can still be found.
            pos = characterAfter(s);
            continue;
        }
        out.push_back({qint64(s), qint64(e)});
        // Matches are never empty, so continuing from the end always advances.
        pos = e;
    }
    pcre2_match_data_free(data);
    return out;
}

// Formats "from-to" pairs for failure messages; starts from counts show -1 as their end.
QString shown(const std::vector<TextSearch::Match> &matches) {
    QStringList out;
    for (const TextSearch::Match &m : matches)
        out << QStringLiteral("%1-%2").arg(m.from).arg(m.to);
    return out.join(u' ');
}
} // namespace

// QTest runs each private slot in turn; each _data slot supplies the rows of the slot with the
// same name.
class TestTextSearch : public QObject {
    Q_OBJECT
  private slots:
    void matches_data();
    void matches();
    void asOnTheWholeText_data();
    void asOnTheWholeText();
    void givesUpOnALineAndSaysSo();
    void stopsInsideALongCall();
    void bytesThatAreNotUtf8();
    void faults_data();
    void faults();
    void nextAndPrevious();
    void previousOverLongStretches();
    void countsInParts();
    void cancelled();
    void runnerKeepsTheNewest();
};

// Texts are QStrings, encoded to UTF-8 by matches(), and expected columns are in UTF-16 units. For
// example, "Straße " is 7 units, so STRASSE is expected at 7.
void TestTextSearch::matches_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("flags"); // c: match case, w: whole words, x: expression
    QTest::addColumn<QStringList>("expected");

    // Case in every script.
    QTest::newRow("ascii, any case") << "Hello hello HELLO"
                                     << "hello"
                                     << "" << QStringList{"0:Hello", "6:hello", "12:HELLO"};
    QTest::newRow("match case") << "Hello hello HELLO"
                                << "hello"
                                << "c" << QStringList{"6:hello"};
    QTest::newRow("ß finds ss and SS")
        << u"Straße STRASSE strasse Strasse"_qs << u"straße"_qs << ""
        << QStringList{u"0:Straße"_qs, "7:STRASSE", "15:strasse", "23:Strasse"};
    QTest::newRow("SS finds ß and ẞ") << u"groß GROẞ gross"_qs << "GROSS"
                                      << "" << QStringList{u"0:groß"_qs, u"5:GROẞ"_qs, "10:gross"};
    QTest::newRow("ß with match case")
        << u"groß gross"_qs << u"groß"_qs << "c" << QStringList{u"0:groß"_qs};
    // "SSẞ" starts at column 10, but the expected match starts at 11: matching sß from the first S
    // would need only half of ẞ.
    QTest::newRow("sß finds ßs and sss, pairs from either side")
        << u"sß ßs sss SSẞ"_qs << u"sß"_qs << ""
        << QStringList{u"0:sß"_qs, u"3:ßs"_qs, "6:sss", u"11:Sẞ"_qs};
    QTest::newRow("sss finds sß and ßs") << u"sß ßs sss"_qs << "sss"
                                         << "" << QStringList{u"0:sß"_qs, u"3:ßs"_qs, "6:sss"};
    QTest::newRow("ssss finds ßß, sßs and ssß")
        << u"ßß sßs ssß sss"_qs << "SSSS"
        << "" << QStringList{u"0:ßß"_qs, u"3:sßs"_qs, u"7:ssß"_qs};
    QTest::newRow("s is no half of ß") << u"ß"_qs << "s"
                                       << "" << QStringList{};
    QTest::newRow("Turkish dotted İ")
        << u"İstanbul ISTANBUL istanbul"_qs << "istanbul"
        << "" << QStringList{u"0:İstanbul"_qs, "9:ISTANBUL", "18:istanbul"};
    QTest::newRow("Turkish dotless ı")
        << u"ılık ILIK"_qs << u"ılık"_qs << "" << QStringList{u"0:ılık"_qs, "5:ILIK"};
    QTest::newRow("Turkish with match case")
        << u"İstanbul istanbul"_qs << u"İstanbul"_qs << "c" << QStringList{u"0:İstanbul"_qs};
    QTest::newRow("Greek final sigma") << u"ΣΟΦΟΣ σοφοσ σοφος"_qs << u"σοφος"_qs << ""
                                       << QStringList{u"0:ΣΟΦΟΣ"_qs, u"6:σοφοσ"_qs, u"12:σοφος"_qs};
    QTest::newRow("Cyrillic") << u"Ёлка ёлка ЁЛКА елка"_qs << u"ёлка"_qs << ""
                              << QStringList{u"0:Ёлка"_qs, u"5:ёлка"_qs, u"10:ЁЛКА"_qs};
    QTest::newRow("accent composed finds decomposed")
        << u"café cafe\u0301 cafe"_qs << u"CAFÉ"_qs << ""
        << QStringList{u"0:café"_qs, u"5:cafe\u0301"_qs};
    QTest::newRow("accent decomposed finds composed")
        << u"café cafe"_qs << u"cafe\u0301"_qs << "" << QStringList{u"0:café"_qs};
    // The first "cafe" would end inside its accented letter, so only the second word, at column 6,
    // is found.
    QTest::newRow("no half of an accented letter") << u"cafe\u0301 cafe"_qs << "cafe"
                                                   << "" << QStringList{"6:cafe"};
    QTest::newRow("expression folds simply")
        << u"groß GROẞ gross"_qs << u"gro(ß)"_qs << "x" << QStringList{u"0:groß"_qs, u"5:GROẞ"_qs};

    // Whole words at the edges of the word rule.
    QTest::newRow("word among others") << "cat concat cats cat"
                                       << "cat"
                                       << "w" << QStringList{"0:cat", "16:cat"};
    QTest::newRow("apostrophe inside a word") << "don't don"
                                              << "don"
                                              << "w" << QStringList{"6:don"};
    QTest::newRow("number with a point") << "3.14 3"
                                         << "3"
                                         << "w" << QStringList{"5:3"};
    QTest::newRow("underscore joins") << "x_y x"
                                      << "x"
                                      << "w" << QStringList{"4:x"};
    QTest::newRow("punctuation is no word") << "a-b"
                                            << "-"
                                            << "w" << QStringList{"1:-"};
    // "word\r\n" is 6 units and "word\r" 5, so the later words sit at 6, 11 and 16.
    QTest::newRow("at line ends") << "word\r\nword\rword\nword"
                                  << "word"
                                  << "w" << QStringList{"0:word", "6:word", "11:word", "16:word"};
    QTest::newRow("combining accent ends no word") << u"e\u0301 e"_qs << "e"
                                                   << "w" << QStringList{"3:e"};
    QTest::newRow("ideographs are words each")
        << u"中文 中"_qs << u"中"_qs << "w" << QStringList{u"0:中"_qs, u"3:中"_qs};
    QTest::newRow("whole words in an expression")
        << "cat cats scat"
        << "\\w*cat\\w*"
        << "wx" << QStringList{"0:cat", "4:cats", "9:scat"};

    // Expressions over characters of several bytes.
    QTest::newRow("Cyrillic class")
        << u"abc где"_qs << u"[а-я]+"_qs << "x" << QStringList{u"4:где"_qs};
    QTest::newRow("dot takes a whole character") << u"😀x"_qs << "^.x"
                                                 << "x" << QStringList{u"0:😀x"_qs};
    QTest::newRow("word characters by Unicode") << u"naïve 東京"_qs << "\\w+"
                                                << "x" << QStringList{u"0:naïve"_qs, u"6:東京"_qs};
    QTest::newRow("case folds in an expression")
        << u"ΑΒΓ αβγ"_qs << u"αβγ"_qs << "x" << QStringList{u"0:ΑΒΓ"_qs, u"4:αβγ"_qs};

    // Empty matches, and never over a line end.
    QTest::newRow("empty matches skipped") << "axxbx"
                                           << "x*"
                                           << "x" << QStringList{"1:xx", "4:x"};
    QTest::newRow("only empty matches") << "ab\r\ncd"
                                        << "^"
                                        << "x" << QStringList{};
    QTest::newRow("spaces stop at the line end") << "a  \r\nb"
                                                 << "\\s+"
                                                 << "x" << QStringList{"1:  "};
    QTest::newRow("no match over CR LF") << "a\r\nb"
                                         << "a\\s+b"
                                         << "x" << QStringList{};
    QTest::newRow("negated class stops at LF") << "xa\nbx"
                                               << "a[^x]+"
                                               << "x" << QStringList{};
    // [\s\S]+ would take everything, but each match is cut at its line end: "ab" at 0, "cd" at 4
    // after CR LF, "x" at 7 after CR, "y" at 9 after LF.
    QTest::newRow("everything, line by line") << "ab\r\ncd\rx\ny"
                                              << "[\\s\\S]+"
                                              << "x" << QStringList{"0:ab", "4:cd", "7:x", "9:y"};
    QTest::newRow("dollar before each line end") << "ab\r\nab\nab"
                                                 << "b$"
                                                 << "x" << QStringList{"1:b", "5:b", "8:b"};
    // A plain needle holding CR LF finds nothing, because no match may hold a line end.
    QTest::newRow("literal line end finds nothing") << "a\r\nb"
                                                    << "a\r\nb"
                                                    << "" << QStringList{};

    // At the very start and end.
    QTest::newRow("at the start") << "abc def"
                                  << "abc"
                                  << "" << QStringList{"0:abc"};
    QTest::newRow("at the end, no line end") << "abc def"
                                             << "def"
                                             << "" << QStringList{"4:def"};
    QTest::newRow("at the end, before CR LF") << "abc def\r\n"
                                              << "def$"
                                              << "x" << QStringList{"4:def"};
    QTest::newRow("the whole text") << "x"
                                    << "x"
                                    << "w" << QStringList{"0:x"};
    QTest::newRow("lookbehind sees back") << "ab"
                                          << "(?<=a)b"
                                          << "x" << QStringList{"1:b"};
    QTest::newRow("empty text") << ""
                                << "a"
                                << "" << QStringList{};
    QTest::newRow("empty needle") << "abc"
                                  << ""
                                  << "" << QStringList{};
}

// Each row must give the same list at every run size, wherever the runs are cut.
void TestTextSearch::matches() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, flags);
    QFETCH(QStringList, expected);
    for (const qint64 runBytes : runSizes)
        QCOMPARE(matchesIn(text.toUtf8(), needle, flags, runBytes), expected);
}

// There is no expected column: the answer is whatever wholeTextMatches finds on the whole text.
// Each text is repeated so that it spans many runs and zones.
void TestTextSearch::asOnTheWholeText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("flags"); // c: match case, w: whole words, x: expression

    const QByteArray keyValue = QByteArray("key:\nvalue\n").repeated(40);
    const QByteArray changelog =
        QByteArray("zorvelle (2.1) unstable; urgency=low\n\n  * Find fixed.\n\n"
                   " -- Dev <dev@example.org>  Mon, 14 Dec 2026\n\n")
            .repeated(6);
    const QByteArray ends("one two\r\nthree\rfour\nfive\r\n\r\nsix\r\rseven\n\neight");
    const QByteArray words =
        u"don't don 3.14 3 don\u00e9 \u0e20\u0e32\u0e29\u0e32 e\u0301 \u00e9 e\n"_qs.toUtf8()
            .repeated(8);
    const QByteArray cases = u"sß ßs sss SSS ẞs straße STRASSE İSTANBUL ıstanbul Istanbul "
                             u"ΣΟΦΟΣ σοφοσ σοφος \u212a k K\n"_qs.toUtf8()
                                 .repeated(6);
    const QByteArray scripts = u"Ελληνικά 123 ٤٥٦ abc Дом 漢字 x_y\n"_qs.toUtf8().repeated(10);

    // These rows use \A, \Z, \z, \G, lookbehind and lookahead across line ends. Their answer
    // depends on the whole text, not on where a run or line begins.
    QTest::newRow("lookbehind over a line end") << keyValue << "(?<=:\\n)value"
                                                << "x";
    QTest::newRow("negative lookbehind") << keyValue << "(?<!\\n)value"
                                         << "x";
    QTest::newRow("\\A") << keyValue << "\\Avalue|\\Akey"
                         << "x";
    QTest::newRow("lookahead over a line end") << keyValue << "key(?=:\\nvalue)"
                                               << "x";
    QTest::newRow("\\A word") << changelog << "\\A\\w+"
                              << "x";
    QTest::newRow("\\Z") << changelog << "\\w+\\Z"
                         << "x";
    QTest::newRow("\\z") << changelog << ".\\z"
                         << "x";
    QTest::newRow("\\G") << changelog << "\\G\\w"
                         << "x";
    QTest::newRow("^ and $") << changelog << "^ -- \\w+|\\)$"
                             << "x";
    QTest::newRow("^ after LF, CR LF, CR") << ends << "^\\w"
                                           << "x";
    QTest::newRow("$ before LF, CR LF, CR") << ends << "\\w$"
                                            << "x";
    QTest::newRow("empty lines") << ends << "^$"
                                 << "x";
    QTest::newRow("line end looked at ahead") << ends << "\\w+(?=\\r\\n)"
                                              << "x";
    // Most words here are separated by line ends, so whole-text matches must be cut back and tried
    // again within one line.
    QTest::newRow("cut back to its line") << ends << "\\w+\\s+\\w+"
                                          << "x";
    QTest::newRow("\\z at the very end") << ends << "eight\\z"
                                         << "x";
    QTest::newRow("\\Z at the very end") << ends << "t\\Z"
                                         << "x";
    QTest::newRow("at the very end, plain") << ends << "eight"
                                            << "";
    QTest::newRow("whole words") << words << "don"
                                 << "w";
    QTest::newRow("whole number") << words << "3"
                                  << "w";
    QTest::newRow("word in Thai") << words << u"\u0e20\u0e32"_qs << "w";
    QTest::newRow("no half of a character") << words << "e"
                                            << "";
    QTest::newRow("\\b") << words << "\\b\\w"
                         << "x";
    QTest::newRow("sß") << cases << u"sß"_qs << "";
    QTest::newRow("sss") << cases << "sss"
                         << "";
    QTest::newRow("ss") << cases << "ss"
                        << "";
    QTest::newRow("straße") << cases << u"straße"_qs << "";
    QTest::newRow("İ and ı") << cases << "istanbul"
                             << "";
    QTest::newRow("final sigma") << cases << u"σοφος"_qs << "";
    QTest::newRow("Kelvin sign") << cases << "k"
                                 << "";
    QTest::newRow("case folded expression") << cases << u"[σς]|k"_qs << "x";
    QTest::newRow("class") << scripts << "[[:alpha:]]+"
                           << "x";
    QTest::newRow("digits") << scripts << "\\d+"
                            << "x";
    QTest::newRow("Unicode property") << scripts << "\\p{Greek}+|\\p{Han}"
                                      << "x";
    // Every alternative can match empty; only non-empty matches may be reported.
    QTest::newRow("empty matches") << scripts << "x*|^|\\b"
                                   << "x";
    QTest::newRow("lookbehind, many bytes back") << scripts << "(?<=Дом 漢字 x_y\\n)\\w+"
                                                 << "x";
}

// For each way of cutting the text, the count, next, previous and screen highlights must all agree
// with the whole-text reference.
void TestTextSearch::asOnTheWholeText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, needle);
    QFETCH(QString, flags);
    const SearchPattern pattern(needle, optionsOf(flags));
    QVERIFY(pattern.isUsable());
    // The reference is computed once and shared by every cutting below.
    const std::vector<TextSearch::Match> expected = wholeTextMatches(text, pattern);
    const qint64 size = text.size();
    // Pieces of 1, 3, 4 and 7 bytes, cut at random twice, and the text whole; what one call of
    // PCRE2's looks for as short, so that its edges fall everywhere too.
    const auto restore = qScopeGuard([] { TextSearch::setZoneBytesForTesting(0); });
    // 1, 3, 4 and 7 cut at fixed steps, -1 and -2 at random places seeded with 1 and 2, and size
    // leaves a single run because its one cut lands on the end and is dropped.
    for (const int every : {1, 3, 4, 7, -1, -2, int(size)}) {
        // The zone matches the fixed cut step; the random cuttings use 5 bytes, and the whole text
        // uses its own size.
        TextSearch::setZoneBytesForTesting(every > 0 ? every : 5);
        const CutRuns runs(text, cutsOf(size, every));
        const TextSearch search(pattern, runs);
        const QByteArray cut = QByteArray("pieces ") + QByteArray::number(every);

        // Count keeps only match starts, here up to 1 << 20 of them, so both sides are compared
        // with -1 as their end.
        const TextSearch::Count count = search.count(0, 1, 1 << 20);
        std::vector<TextSearch::Match> counted;
        for (const qint64 start : count.starts)
            counted.push_back({start, -1});
        std::vector<TextSearch::Match> startsOnly;
        for (const TextSearch::Match &m : expected)
            startsOnly.push_back({m.from, -1});
        QVERIFY2(counted == startsOnly, cut + " count: " + shown(counted).toUtf8() +
                                            " whole: " + shown(startsOnly).toUtf8());

        // F3 from the start, each from the end of the one before; Shift+F3 from the end.
        std::vector<TextSearch::Match> forwards;
        // Each next starts at the previous match's end; an invalid match ends the walk.
        for (TextSearch::Match m = search.next(0); m.isValid(); m = search.next(m.to))
            forwards.push_back(m);
        QVERIFY2(forwards == expected, cut + " next: " + shown(forwards).toUtf8() +
                                           " whole: " + shown(expected).toUtf8());
        std::vector<TextSearch::Match> backwards;
        // previous(m.from) yields the nearest match that ends at or before that place. Inserting
        // at the front keeps the list in text order.
        for (TextSearch::Match m = search.previous(size); m.isValid(); m = search.previous(m.from))
            backwards.insert(backwards.begin(), m);
        QVERIFY2(backwards == expected, cut + " previous: " + shown(backwards).toUtf8() +
                                            " whole: " + shown(expected).toUtf8());

        // The highlights of a screen: whole lines, from a line's start (as they are asked for).
        for (const auto &[firstLine, lines] : {std::pair{0, 3}, std::pair{2, 1}, std::pair{5, 4}}) {
            qint64 from = 0;
            // lineStartFrom(from + 1) gives the next line start after from, so this walks
            // firstLine lines forward, stopping at the text's end.
            for (int i = 0; i < firstLine && from < size; ++i)
                from = search.lineStartFrom(from + 1);
            qint64 to = from;
            for (int i = 0; i < lines && to < size; ++i)
                to = search.lineStartFrom(to + 1);
            std::vector<TextSearch::Match> screen;
            search.forEach(from, to, [&](TextSearch::Match m) {
                screen.push_back(m);
                return true;
            });
            std::vector<TextSearch::Match> wanted;
            for (const TextSearch::Match &m : expected) {
                // forEach is expected to report exactly the matches that start in [from, to).
                if (m.from >= from && m.from < to)
                    wanted.push_back(m);
            }
            QVERIFY2(screen == wanted, cut + " screen from " + QByteArray::number(from) + ": " +
                                           shown(screen).toUtf8() +
                                           " whole: " + shown(wanted).toUtf8());
        }
    }
}

// The reference time comes from counting 100 lines with no stop set. The stop is set that long
// after the big count starts, and the count must end within another reference time.
void TestTextSearch::stopsInsideALongCall() {
    // Lines on which (a+)+$ costs a lot on each place, but less than the limit: one call of
    // PCRE2's over many of them would run for seconds. A stop is seen inside it, sooner than
    // searching 100 of those lines takes (the reference, measured here).
    const QByteArray line = QByteArray(17, 'a') + "b\n";
    const SearchPattern pattern("(a+)+$", optionsOf("x"));
    QElapsedTimer timer;
    timer.start();
    const BytesRuns few(line.repeated(100));
    QCOMPARE(TextSearch(pattern, few).count().total, 0);
    const qint64 reference = timer.elapsed();

    const BytesRuns many(line.repeated(5000));
    std::atomic<bool> stop = false;
    const TextSearch search(pattern, many, &stop);
    qint64 stoppedAt = 0;
    timer.restart();
    std::thread stopper([&] {
        QThread::msleep(static_cast<unsigned long>(reference));
        // stoppedAt is written on the stopper thread and read only after join, which orders the
        // two.
        stoppedAt = timer.elapsed();
        stop = true;
    });
    const TextSearch::Count count = search.count(0, 1);
    const qint64 ended = timer.elapsed();
    stopper.join();
    QVERIFY(count.cancelled);
    QVERIFY2(ended - stoppedAt < reference,
             qPrintable(QStringLiteral("stopped %1 ms after, 100 lines take %2 ms")
                            .arg(ended - stoppedAt)
                            .arg(reference)));
}

// The first line "b one\n" is bytes 0 to 5, and the line of 30 a's and a b is bytes 6 to 36. Its b
// at 36 is not counted because the search gives up on that line. The hello lines hold no b, and
// the last line holds two, so the starts are 0, bar and baz.
void TestTextSearch::givesUpOnALineAndSaysSo() {
    // A line on which the pattern backtracks past the limit, between lines that hold matches:
    // the search says which line it gave up on and finds the matches after it.
    QByteArray text = "b one\n" + QByteArray(30, 'a') + "b\n";
    text += QByteArray("hello world\n").repeated(50) + "foo bar baz\n";
    // The limit is lowered before any search here, and the guard puts it back to 0 on every exit.
    TextSearch::setMatchLimitForTesting(1000);
    const auto restore = qScopeGuard([] { TextSearch::setMatchLimitForTesting(0); });
    for (const qint64 runBytes : runSizes) {
        const BytesRuns runs(text, 0, runBytes);
        const TextSearch search(SearchPattern("(a+)+$|b", optionsOf("x")), runs);
        const TextSearch::Count count = search.count(0, 1, 100);
        QCOMPARE(count.starts, (std::vector<qint64>{0, qint64(text.indexOf("bar")),
                                                    qint64(text.indexOf("baz"))}));
        QCOMPARE(count.gaveUpAt.size(), size_t(1));
        QVERIFY(count.gaveUpAt[0] >= 6 && count.gaveUpAt[0] < 6 + 31); // the second line
        // From byte 1 the search passes the given-up line, lands on "bar" and reports where it
        // gave up.
        const TextSearch::Found found = search.nextWrapping(1);
        QCOMPARE(found.match.from, qint64(text.indexOf("bar")));
        QVERIFY(found.gaveUpAt >= 6 && found.gaveUpAt < 6 + 31);
    }
    // As the find bar gets it: the line's number.
    const auto snapshot = std::make_shared<ByteSnapshot>(text);
    FindRunner runner;
    std::optional<FindRunner::Counted> counted;
    QObject::connect(&runner, &FindRunner::counted,
                     [&](const FindRunner::Counted &c) { counted = c; });
    runner.count(snapshot, SearchPattern("(a+)+$|b", optionsOf("x")), 0);
    // QTRY_VERIFY spins the event loop until the counted signal has been delivered.
    QTRY_VERIFY(counted.has_value());
    QCOMPARE(counted->total, 3);
    QCOMPARE(counted->gaveUpLines, std::vector<qint64>{1});
}

void TestTextSearch::bytesThatAreNotUtf8() {
    // Kept as they are in a document; they match nothing, and the text around them is found.
    const QByteArray bytes("a\xff"
                           "b\xc3"
                           "\r\nb\xe2\x82",
                           9);
    for (const qint64 runBytes : runSizes) {
        QCOMPARE(matchesIn(bytes, "b", "", runBytes), QStringList({"2:b", "6:b"}));
        QCOMPARE(matchesIn(bytes, "\\w+", "x", runBytes), QStringList({"0:a", "2:b", "6:b"}));
    }
}

// The column is not a byte offset: "[αβ" is 5 bytes, yet its fault is expected at 3.
void TestTextSearch::faults_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<SearchPattern::Fault>("fault");
    QTest::addColumn<int>("column");

    QTest::newRow("unclosed (") << "(ab" << SearchPattern::Fault::MissingParenthesis << 3;
    QTest::newRow("unmatched )") << "ab)" << SearchPattern::Fault::UnmatchedParenthesis << 2;
    QTest::newRow("unclosed [") << u"[αβ"_qs << SearchPattern::Fault::MissingBracket << 3;
    QTest::newRow("nothing to repeat") << u"ж*+?"_qs << SearchPattern::Fault::NothingToRepeat << 3;
    QTest::newRow("backslash at the end") << "ab\\" << SearchPattern::Fault::TrailingBackslash << 3;
    QTest::newRow("range out of order") << "[z-a]" << SearchPattern::Fault::RangeOutOfOrder << 3;
    QTest::newRow("unknown escape") << "a\\i" << SearchPattern::Fault::UnknownEscape << 2;
}

void TestTextSearch::faults() {
    QFETCH(QString, expression);
    QFETCH(SearchPattern::Fault, fault);
    QFETCH(int, column);
    // Only the expression option is set, so the text is compiled as PCRE2.
    const SearchPattern pattern(expression, {false, false, true});
    QVERIFY(!pattern.isUsable());
    QCOMPARE(pattern.error().fault, fault);
    QCOMPARE(pattern.error().column, column);
    // The same text as plain text is simply looked for.
    const SearchPattern plain(expression, {});
    QVERIFY(plain.isUsable());
    QCOMPARE(plain.error().fault, SearchPattern::Fault::None);
    // Searched as plain text, the same characters must be found once, at column 2 after "x ".
    const QByteArray text = "x " + expression.toUtf8() + " y";
    QCOMPARE(matchesIn(text, expression, "", 1 << 20),
             QStringList{QStringLiteral("2:") + expression});
}

void TestTextSearch::nextAndPrevious() {
    const QByteArray text = numberedLines(30); // "line 3" is found in lines 3 and 30
    const qint64 line3 = text.indexOf("line 3\r");
    const qint64 line30 = text.indexOf("line 30");
    for (const qint64 runBytes : runSizes) {
        const BytesRuns runs(text, 0, runBytes);
        const TextSearch search(SearchPattern("LINE 3", {}), runs);
        using Match = TextSearch::Match;
        QCOMPARE(search.next(0), (Match{line3, line3 + 6}));
        QCOMPARE(search.next(line3 + 1), (Match{line30, line30 + 6}));
        QVERIFY(!search.next(line30 + 1).isValid());
        const TextSearch::Found round = search.nextWrapping(line30 + 1);
        QCOMPARE(round.match, (Match{line3, line3 + 6}));
        QVERIFY(round.wrapped);
        // A match starting exactly at the place is found without wrapping.
        QVERIFY(!search.nextWrapping(line3).wrapped);

        // Backwards: a match that ends after the place is not before it.
        QCOMPARE(search.previous(text.size()), (Match{line30, line30 + 6}));
        QCOMPARE(search.previous(line30 + 5), (Match{line3, line3 + 6}));
        QCOMPARE(search.previous(line30 + 6), (Match{line30, line30 + 6}));
        QVERIFY(!search.previous(line3 + 5).isValid());
        const TextSearch::Found back = search.previousWrapping(line3);
        QCOMPARE(back.match, (Match{line30, line30 + 6}));
        QVERIFY(back.wrapped);

        // Nothing at all.
        const TextSearch none(SearchPattern("line 31", {}), runs);
        QVERIFY(!none.nextWrapping(5).match.isValid());
        QVERIFY(!none.previousWrapping(5).match.isValid());
    }
}

void TestTextSearch::previousOverLongStretches() {
    // Backwards from the end of some megabytes to a match near the start, over many lines and
    // over one line longer than a step back looks.
    QByteArray text = "x needle\r\n";
    text += numberedLines(100000);
    text += QByteArray(3 << 20, 'a') + "\r\n";
    text += "needle y";
    // "needle" starts at byte 2 of "x needle" and 8 bytes before the end in "needle y".
    const qint64 first = 2;
    const qint64 last = text.size() - 8;
    const BytesRuns runs(text);
    const TextSearch search(SearchPattern("needle", {}), runs);
    // The last match ends 2 bytes before the end, past size - 3, so the search goes back over the
    // 3 MiB line and all the numbered lines to the first.
    QCOMPARE(search.previous(text.size() - 3), (TextSearch::Match{first, first + 6}));
    QCOMPARE(search.previous(text.size()), (TextSearch::Match{last, last + 6}));
    QCOMPARE(search.next(first + 1), (TextSearch::Match{last, last + 6}));
}

void TestTextSearch::countsInParts() {
    // Some megabytes with a match in every 7th line; the parts must add up to the whole, their
    // edges falling anywhere, and the starts come in order.
    QByteArray text;
    std::vector<qint64> starts;
    for (int i = 0; i < 120000; ++i) {
        QByteArray line = "entry " + QByteArray::number(i) + " of the log";
        if (i % 7 == 3) {
            // The start is the text size before this line, plus the line's length, plus 1 for the
            // space. The line ends rotate through CR LF, LF and CR.
            starts.push_back(text.size() + line.size() + 1);
            line += " Ошибка";
        }
        text += line + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    // count(middle, ...) must report in before the starts strictly before middle, which is half of
    // them.
    const qint64 middle = starts[starts.size() / 2];
    for (const qint64 runBytes : {qint64(100), qint64(1) << 20}) {
        const BytesRuns runs(text, 0, runBytes);
        const TextSearch search(SearchPattern(u"ошибка"_qs, {}), runs);
        for (const int parts : {1, 2, 3}) {
            const TextSearch::Count count = search.count(middle, parts, 1000000);
            QCOMPARE(count.total, qint64(starts.size()));
            QCOMPARE(count.before, qint64(starts.size() / 2));
            QCOMPARE(count.starts, starts);
            QVERIFY(!count.cancelled);
            // Past the starts kept, only the numbers.
            const TextSearch::Count few = search.count(middle, parts, 10);
            QCOMPARE(few.total, qint64(starts.size()));
            QVERIFY(few.starts.empty());
            // Parts start at lines: each line is one match of this, and a part cut inside a
            // line would make two of it.
            const TextSearch lines(SearchPattern("[^\\r\\n]+", {false, false, true}), runs);
            // Every one of the 120000 lines is non-empty, so the line pattern must count exactly
            // 120000 in any number of parts.
            QCOMPARE(lines.count(0, parts).total, qint64(120000));
            // Forwards in parts finds what one part finds, wherever it starts.
            TextSearch::setPartsFromForTesting(1000);
            // The guard is inside the loop body, so the hook is put back to 0 at the end of every
            // pass.
            const auto restore = qScopeGuard([] { TextSearch::setPartsFromForTesting(0); });
            TextSearch parted(SearchPattern(u"ошибка"_qs, {}), runs);
            parted.setParts(parts);
            // The last two starting places include one past the final match, where both searches
            // must give the same invalid result.
            for (const qint64 from :
                 {qint64(0), starts[5] + 1, middle - 1, starts.back(), starts.back() + 1})
                QCOMPARE(parted.next(from), search.next(from));
        }
    }
}

void TestTextSearch::cancelled() {
    const QByteArray text = numberedLines(1000);
    const BytesRuns runs(text, 0, 64);
    // The stop flag is already set before the search begins.
    std::atomic<bool> stop = true;
    const TextSearch search(SearchPattern("line", {}), runs, &stop);
    const TextSearch::Count count = search.count(0, 2);
    QVERIFY(count.cancelled);
    QCOMPARE(count.total, 0);
    QVERIFY(!search.nextWrapping(0).match.isValid());
}

// Two counts and two finds are queued; only the last of each may be delivered. waitForDone and
// processEvents then give any late, queued result its chance to arrive before the sizes are
// checked again.
void TestTextSearch::runnerKeepsTheNewest() {
    // A newer count or find makes an older one void: its result never comes, even once it is done.
    const auto text = std::make_shared<ByteSnapshot>(numberedLines(200000));
    FindRunner runner;
    std::vector<FindRunner::Found> found;
    std::vector<FindRunner::Counted> counted;
    connect(&runner, &FindRunner::found, this,
            [&](const FindRunner::Found &f) { found.push_back(f); });
    connect(&runner, &FindRunner::counted, this,
            [&](const FindRunner::Counted &c) { counted.push_back(c); });
    runner.count(text, SearchPattern("line 1", {}), 0);
    runner.count(text, SearchPattern("line 2", {}), 0);
    runner.find(text, SearchPattern("line 3", {}), FindRunner::Direction::Next, 0);
    runner.find(text, SearchPattern("line 4", {}), FindRunner::Direction::Previous, 0);
    QTRY_COMPARE(counted.size(), size_t(1));
    QTRY_COMPARE(found.size(), size_t(1));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(counted.size(), size_t(1));
    QCOMPARE(found.size(), size_t(1));
    // 2, 20 to 29, 200 to 299, 2000 to 2999, 20000 to 29999 and 200000.
    QCOMPARE(counted[0].total, qint64(11112));
    // Backwards from the start: round to the last line with "line 4", 49999.
    const qint64 last = text->bytes().indexOf("line 49999");
    QCOMPARE(found[0].from, last);
    QCOMPARE(found[0].to, last + 6);
    QVERIFY(found[0].wrapped);

    // One that has ended, but whose result has not come yet, is void as well.
    runner.count(text, SearchPattern("line 3", {}), 0);
    QThreadPool::globalInstance()->waitForDone();
    runner.count(text, SearchPattern("line 199999", {}), 0);
    QTRY_COMPARE(counted.size(), size_t(2));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(counted.size(), size_t(2));
    QCOMPARE(counted[1].total, qint64(1));

    runner.find(text, SearchPattern("line 5", {}), FindRunner::Direction::Next, 0);
    // stop voids the pending find, so found keeps its single entry.
    runner.stop();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(found.size(), size_t(1));
}

// A QCoreApplication is enough: QTRY and the runner's queued signals need an event loop but no
// GUI.
QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
