#include "textsearch.h"

#include "lineends.h"
#include "pcre2code.h"
#include "textunits.h"
#include "utf8.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace {

// Bytes read before where a search starts, for lookbehinds and for the edges of the first match.
constexpr qint64 contextBytes = 256;
// Bytes of a line on either side of a match that the word and character rules look at; they
// decide from a character or two around, a dictionary (Thai) from a word or so.
constexpr qint64 edgeBytes = 128;
// The most bytes searched in one call of PCRE2's (cut at a line end), so that a stop is seen soon.
constexpr qint64 sliceBytes = 1 << 20;
// How far back a search backwards first looks; every further step looks twice as far.
constexpr qint64 backBytes = 1 << 16;
constexpr qint64 noLimit = std::numeric_limits<qint64>::max();
// A search forwards in parts only when this much is left to search: threads cost more than
// searching less. Tests make it small.
qint64 partsFrom = 8 << 20;

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}
bool isLineEndByte(char c) {
    return c == '\n' || c == '\r';
}
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// The length of the character at `p`; 1 for a byte that is not UTF-8.
size_t characterLength(const char *p, const char *end) {
    const int more = utf8::lead(static_cast<unsigned char>(*p)).more;
    return static_cast<size_t>(std::clamp<qint64>(more + 1, 1, end - p));
}

// PCRE2's state for one search on one thread.
class Matcher {
  public:
    enum class Result { Found, None, Failed };

    explicit Matcher(const pcre2_code *code)
        : m_code(code), m_data(pcre2_match_data_create_from_pattern(code, nullptr)),
          m_context(pcre2_match_context_create(nullptr)),
          m_stack(pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr)) {
        pcre2_jit_stack_assign(m_context, nullptr, m_stack);
    }
    ~Matcher() {
        pcre2_jit_stack_free(m_stack);
        pcre2_match_context_free(m_context);
        pcre2_match_data_free(m_data);
    }
    Matcher(const Matcher &) = delete;
    Matcher &operator=(const Matcher &) = delete;

    // The first non-empty match in subject[start, length), seeing subject[0, start) behind it.
    // Failed: PCRE2 gave up (a pattern that backtracks without end, a \K that leaves nothing).
    Result find(const char *subject, size_t length, size_t start, size_t &from, size_t &to) {
        const int rc = pcre2_match(m_code, reinterpret_cast<PCRE2_SPTR>(subject), length, start,
                                   PCRE2_NOTEMPTY, m_data, m_context);
        if (rc == PCRE2_ERROR_NOMATCH)
            return Result::None;
        if (rc < 0)
            return Result::Failed;
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(m_data);
        from = ovector[0];
        to = ovector[1];
        return to > from ? Result::Found : Result::Failed;
    }

  private:
    const pcre2_code *m_code;
    pcre2_match_data *m_data;
    pcre2_match_context *m_context;
    pcre2_jit_stack *m_stack;
};

// Whether [s, e) of the run's bytes b[0, n) starts and ends between characters as the user sees
// them, and with whole words where words start or end. Between two ASCII characters (other than
// CR LF, which no match holds) there is always a character's edge, so most matches need no look.
bool edgesFit(const char *b, size_t n, size_t s, size_t e, bool wholeWords) {
    if (!wholeWords && (s == 0 || isAscii(b[s - 1])) && isAscii(b[s]) && isAscii(b[e - 1]) &&
        (e == n || isAscii(b[e])))
        return true;
    // The match in its line, or in a window of the line around it.
    size_t left = s;
    for (const size_t limit = s > edgeBytes ? s - edgeBytes : 0;
         left > limit && !isLineEndByte(b[left - 1]);)
        --left;
    while (left < s && isContinuation(b[left]))
        ++left;
    size_t right = e;
    for (const size_t limit = std::min<size_t>(n, e + edgeBytes);
         right < limit && !isLineEndByte(b[right]);)
        ++right;
    while (right > e && right < n && isContinuation(b[right]))
        --right;
    const QString line = utf8::toString(b + left, static_cast<qsizetype>(right - left));
    const qsizetype from = utf8::toString(b + left, static_cast<qsizetype>(s - left)).size();
    const qsizetype to = from + utf8::toString(b + s, static_cast<qsizetype>(e - s)).size();
    const auto edge = [&](qsizetype column) {
        if (column <= 0 || column >= line.size())
            return true;
        return wholeWords ? textunits::pieceAt(line, column).from == column
                          : textunits::clusterStart(line, column) == column;
    };
    return edge(from) && edge(to);
}

} // namespace

TextSearch::TextSearch(SearchPattern pattern, const TextRuns &runs, const std::atomic<bool> *cancel)
    : m_pattern(std::move(pattern)), m_runs(runs), m_cancel(cancel) {}

void TextSearch::forEach(qint64 from, qint64 to, const std::function<bool(Match)> &found) const {
    scan(from, to, found, [this] { return cancelled(); });
}

void TextSearch::scan(qint64 from, qint64 to, const std::function<bool(Match)> &found,
                      const std::function<bool()> &stop) const {
    if (!m_pattern.isUsable() || from >= to)
        return;
    Matcher matcher(m_pattern.compiled()->code);
    const bool wholeWords = m_pattern.options().wholeWords;
    bool going = true;
    m_runs.visit(std::max<qint64>(0, from - contextBytes), [&](const TextRun &run) {
        const char *const b = run.bytes.data();
        const size_t n = run.bytes.size();
        const qint64 first = run.firstByte;
        if (first >= to)
            return false;
        size_t pos = from > first ? static_cast<size_t>(from - first) : 0;
        while (pos < n && isContinuation(b[pos]))
            ++pos;
        // A line ends the search of a slice; the next one starts at the next line.
        const auto pastLine = [&](size_t at, size_t end) {
            const char *e = findLineEnd(b + at, b + end);
            return e == b + end ? end : static_cast<size_t>(pastLineEnd(e, b + end) - b);
        };
        while (going && pos < n) {
            const size_t end = n - pos > static_cast<size_t>(sliceBytes)
                                   ? pastLine(pos + static_cast<size_t>(sliceBytes), n)
                                   : n;
            while (pos < end) {
                if (stop()) {
                    going = false;
                    break;
                }
                size_t s = 0;
                size_t e = 0;
                Matcher::Result result = matcher.find(b, end, pos, s, e);
                if (result == Matcher::Result::None)
                    break;
                if (result == Matcher::Result::Failed) {
                    pos = pastLine(pos, end);
                    continue;
                }
                if (first + static_cast<qint64>(s) >= to) {
                    going = false;
                    break;
                }
                if (const char *lineEnd = findLineEnd(b + s, b + e); lineEnd < b + e) {
                    // Carried over a line end: the pattern again within this line alone.
                    result = matcher.find(b, static_cast<size_t>(lineEnd - b), s, s, e);
                    if (result != Matcher::Result::Found) {
                        pos = pastLine(s, end);
                        continue;
                    }
                }
                if (!edgesFit(b, n, s, e, wholeWords)) {
                    pos = s + characterLength(b + s, b + n);
                    continue;
                }
                if (!found({first + static_cast<qint64>(s), first + static_cast<qint64>(e)})) {
                    going = false;
                    break;
                }
                pos = e;
            }
            pos = std::max(pos, end);
        }
        return going;
    });
}

TextSearch::Match TextSearch::next(qint64 from) const {
    if (m_parts > 1 && m_runs.byteSize() - from >= partsFrom)
        return nextInParts(from);
    Match match;
    forEach(from, noLimit, [&](Match m) {
        match = m;
        return false;
    });
    return match;
}

void TextSearch::setPartsFromForTesting(qint64 bytes) {
    partsFrom = bytes > 0 ? bytes : 8 << 20;
}

TextSearch::Match TextSearch::nextInParts(qint64 from) const {
    // The rest of the text in parts, each from a line's start (the first from `from`), searched
    // at once: the first part with a match has the next one, and a part stops as soon as a part
    // before it has found one.
    const qint64 rest = m_runs.byteSize() - from;
    std::vector<qint64> bounds(static_cast<size_t>(m_parts) + 1, noLimit);
    bounds[0] = from;
    for (int i = 1; i < m_parts; ++i)
        bounds[static_cast<size_t>(i)] = std::max(from, lineStartFrom(from + rest / m_parts * i));
    std::vector<Match> matches(static_cast<size_t>(m_parts));
    std::atomic<size_t> firstFound = matches.size();
    const auto searchPart = [&](size_t i) {
        scan(
            bounds[i], bounds[i + 1],
            [&](Match m) {
                matches[i] = m;
                size_t first = firstFound.load();
                while (i < first && !firstFound.compare_exchange_weak(first, i)) {
                }
                return false;
            },
            [&] { return firstFound.load(std::memory_order_relaxed) < i || cancelled(); });
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < matches.size(); ++i)
        threads.emplace_back(searchPart, i);
    searchPart(0);
    for (std::thread &t : threads)
        t.join();
    const size_t first = firstFound.load();
    return first < matches.size() ? matches[first] : Match{};
}

TextSearch::Match TextSearch::previous(qint64 before) const {
    qint64 end = before;
    qint64 span = backBytes;
    while (end > 0 && !cancelled()) {
        const qint64 low = std::max<qint64>(0, end - span);
        const qint64 start = low == 0 ? 0 : lineStartFrom(low);
        if (start >= end) { // one line longer than the span: look further back
            span *= 2;
            continue;
        }
        Match last;
        forEach(start, end, [&](Match m) {
            if (m.to > before)
                return false;
            last = m;
            return true;
        });
        if (last.isValid())
            return last;
        end = start;
        span *= 2;
    }
    return {};
}

TextSearch::Found TextSearch::nextWrapping(qint64 from) const {
    if (const Match m = next(from); m.isValid() || cancelled())
        return {m, false};
    Match first;
    forEach(0, from, [&](Match m) {
        first = m;
        return false;
    });
    return {first, first.isValid()};
}

TextSearch::Found TextSearch::previousWrapping(qint64 before) const {
    if (const Match m = previous(before); m.isValid() || cancelled())
        return {m, false};
    const Match last = previous(m_runs.byteSize());
    return {last, last.isValid()};
}

qint64 TextSearch::lineStartFrom(qint64 byte) const {
    if (byte <= 0)
        return 0;
    qint64 start = m_runs.byteSize();
    m_runs.visit(byte - 1, [&](const TextRun &run) {
        const char *const b = run.bytes.data();
        const char *const end = b + run.bytes.size();
        const char *p = b;
        if (run.firstByte == byte - 1 && p < end) {
            // The byte before: a line end that `byte` follows, unless it is the CR of a CR LF.
            if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) {
                start = byte;
                return false;
            }
            ++p;
        }
        if (const char *e = findLineEnd(p, end); e < end) {
            start = run.firstByte + (pastLineEnd(e, end) - b);
            return false;
        }
        return true;
    });
    return start;
}

TextSearch::Count TextSearch::count(qint64 before, int parts, size_t keepStarts) const {
    const qint64 size = m_runs.byteSize();
    // Parts of a megabyte at least: a thread costs more than searching less.
    parts = static_cast<int>(std::clamp<qint64>(parts, 1, std::max<qint64>(1, size >> 20)));
    std::vector<qint64> bounds(static_cast<size_t>(parts) + 1, size);
    bounds[0] = 0;
    for (int i = 1; i < parts; ++i)
        bounds[static_cast<size_t>(i)] = lineStartFrom(size / parts * i);
    bounds.back() = noLimit;

    std::vector<Count> counts(static_cast<size_t>(parts));
    const auto countPart = [&](size_t i) {
        Count &c = counts[i];
        forEach(bounds[i], bounds[i + 1], [&](Match m) {
            ++c.total;
            if (m.from < before)
                ++c.before;
            if (c.starts.size() <= keepStarts)
                c.starts.push_back(m.from);
            return true;
        });
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < counts.size(); ++i)
        threads.emplace_back(countPart, i);
    countPart(0);
    for (std::thread &t : threads)
        t.join();

    Count all;
    for (const Count &c : counts) {
        all.total += c.total;
        all.before += c.before;
    }
    if (static_cast<size_t>(all.total) <= keepStarts) {
        for (const Count &c : counts)
            all.starts.insert(all.starts.end(), c.starts.begin(), c.starts.end());
    }
    all.cancelled = cancelled();
    return all;
}
