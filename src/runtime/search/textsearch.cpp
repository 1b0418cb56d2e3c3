#include "textsearch.h"

#include "lineends.h"
#include "pcre2code.h"
#include "textunits.h"
#include "utf8.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

namespace {

// Bytes of a line on either side of a match that the word and character rules look at; they
// decide from a character or two around, a dictionary (Thai) from a word or so.
constexpr qint64 edgeBytes = 128;
// Bytes before where a zone's matches start that the search sees (a lookbehind, the character
// before a match, the word rule), besides the longest lookbehind of the pattern.
constexpr qint64 contextBytes = 256;
// Bytes after a zone that a match's lookahead sees at first; a match that reaches the end of
// what is seen is looked for again with more.
constexpr qint64 defaultAheadBytes = 4096;
qint64 aheadBytes = defaultAheadBytes;
// The most bytes whose matches one call of PCRE2's looks for: a zone of the text, cut after a
// line end where there is one (inside a longer line otherwise).
constexpr qint64 defaultZoneBytes = 1 << 20;
qint64 zoneBytes = defaultZoneBytes;
// Bytes copied at once where a zone and its context lie in more than one run.
constexpr qint64 defaultCopyBytes = 1 << 16;
qint64 copyBytes = defaultCopyBytes;
// How far back a search backwards first looks; every further step looks twice as far.
constexpr qint64 backBytes = 1 << 16;
constexpr qint64 noLimit = std::numeric_limits<qint64>::max();
// A search forwards in parts only when this much is left to search: threads cost more than
// searching less. Tests make it small.
qint64 partsFrom = 8 << 20;
// What PCRE2 may spend on one place in the text before the search gives up on its line; tests
// make it small.
constexpr uint32_t defaultMatchLimit = 1000000;
uint32_t matchLimit = defaultMatchLimit;
// A pattern is first run with this limit on each place, and calls of it that take longer than
// this make it run carefully (see Matcher::find): a quick call, one that a stop need not break.
constexpr uint32_t quickLimit = 10000;
constexpr std::chrono::milliseconds quickCall{4};

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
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
    enum class Result { Found, None, Limit, Stopped };

    Matcher(const CompiledPattern *pattern, const std::function<bool()> &stop)
        : m_code(pattern->code), m_withCallout(pattern->withCallout), m_careful(pattern->usesG),
          m_data(pcre2_match_data_create_from_pattern(m_code, nullptr)),
          m_context(pcre2_match_context_create(nullptr)),
          m_stack(pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr)), m_stop(stop) {
        pcre2_jit_stack_assign(m_context, nullptr, m_stack);
        pcre2_set_depth_limit(m_context, matchLimit);
        pcre2_set_heap_limit(m_context, 64 * 1024); // KiB
        pcre2_set_callout(m_context, &Matcher::callout, this);
    }
    ~Matcher() {
        pcre2_jit_stack_free(m_stack);
        pcre2_match_context_free(m_context);
        pcre2_match_data_free(m_data);
    }
    Matcher(const Matcher &) = delete;
    Matcher &operator=(const Matcher &) = delete;

    // The first non-empty match in subject[0, length) that starts in [start, lastStart],
    // PCRE2 seeing all of the subject, and not before `skipBelow`: PCRE2 starts at `start`, so
    // that \G holds there, and passes over the places before `skipBelow` (where the pattern
    // calls back). None: there is none. Limit: PCRE2 gave up (a pattern that backtracks without
    // end, too deep, out of memory).
    //
    // A pattern is run quickly at first: without callouts, and with a small limit on each place,
    // so that a call is short. Once a call reaches that limit or takes long, it is run
    // carefully from then on: calling back at every place (where a stop is seen, however long
    // the call), with the whole limit.
    Result find(const char *subject, size_t length, size_t start, size_t lastStart, size_t &from,
                size_t &to, size_t skipBelow = 0) {
        if (start > lastStart || start >= length)
            return Result::None;
        m_skipBelow = skipBelow;
        pcre2_set_offset_limit(m_context, lastStart);
        const bool careful = m_careful;
        pcre2_set_match_limit(m_context, careful ? matchLimit : std::min(matchLimit, quickLimit));
        const auto began = std::chrono::steady_clock::now();
        const int rc = pcre2_match(careful && m_withCallout ? m_withCallout : m_code,
                                   reinterpret_cast<PCRE2_SPTR>(subject), length, start,
                                   PCRE2_NOTEMPTY, m_data, m_context);
        if (!careful) {
            // Three long calls in a row: one may have been long only for the machine's load.
            m_slowCalls =
                std::chrono::steady_clock::now() - began > quickCall ? m_slowCalls + 1 : 0;
            m_careful = m_slowCalls >= 3;
            if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) {
                m_careful = true;
                return find(subject, length, start, lastStart, from, to, skipBelow);
            }
        }
        if (rc == PCRE2_ERROR_NOMATCH)
            return Result::None;
        if (rc == PCRE2_ERROR_CALLOUT)
            return Result::Stopped;
        if (rc < 0)
            return Result::Limit;
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(m_data);
        from = ovector[0];
        to = ovector[1];
        // A \K can leave a match that ends before it starts, or an empty one.
        return to > from ? Result::Found : Result::None;
    }

  private:
    static int callout(pcre2_callout_block *block, void *self) {
        const auto *matcher = static_cast<Matcher *>(self);
        if (matcher->m_stop())
            return PCRE2_ERROR_CALLOUT;
        return block->start_match < matcher->m_skipBelow ? 1 : 0; // 1: not from here
    }
    size_t m_skipBelow = 0;
    const pcre2_code *m_code;
    const pcre2_code *m_withCallout;
    bool m_careful;
    int m_slowCalls = 0;
    pcre2_match_data *m_data;
    pcre2_match_context *m_context;
    pcre2_jit_stack *m_stack;
    const std::function<bool()> &m_stop;
};

// Whether [s, e) of the bytes b[0, n) starts and ends between characters as the user sees
// them, and with whole words where words start or end. Between two ASCII characters (other than
// CR LF, which no match holds) there is always a character's edge, so most matches need no look.
bool edgesFit(const char *b, size_t n, size_t s, size_t e, bool wholeWords) {
    if (!wholeWords && (s == 0 || isAscii(b[s - 1])) && isAscii(b[s]) && isAscii(b[e - 1]) &&
        (e == n || isAscii(b[e])))
        return true;
    // The match in its line, or in a window of the line around it.
    size_t left = s;
    for (const size_t limit = s > edgeBytes ? s - edgeBytes : 0;
         left > limit && !isLineEnd(static_cast<unsigned char>(b[left - 1]));)
        --left;
    while (left < s && isContinuation(b[left]))
        ++left;
    size_t right = e;
    for (const size_t limit = std::min<size_t>(n, e + edgeBytes);
         right < limit && !isLineEnd(static_cast<unsigned char>(b[right]));)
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

// One search's way through a stretch of the text: zone by zone, each zone a call of PCRE2's
// on a window of the text that holds the zone with bytes before and after it, so that a
// lookaround, ^, $, \b and the word rule answer as they would on the whole text. A window lies
// in place where one run holds it (a file as read: always) and is copied where runs meet.
class TextSearch::Scanner {
  public:
    Scanner(const TextSearch &search, const std::function<bool()> &stop,
            const std::function<bool(Match)> &found, const std::function<void(qint64)> &gaveUp)
        : m_runs(search.m_runs), m_size(search.m_runs.byteSize()),
          m_wholeWords(search.m_pattern.options().wholeWords),
          m_before(contextBytes + 4 * search.m_pattern.compiled()->lookbehind), m_stop(stop),
          m_found(found), m_gaveUp(gaveUp), m_matcher(search.m_pattern.compiled(), stop) {}

    // The matches that start in [from, to), `from` a line's start or where a match ended.
    void run(qint64 from, qint64 to) {
        to = std::min(to, m_size);
        if (from >= to)
            return;
        while (from < to && isContinuation(byteAt(from)))
            ++from;
        m_pos = from;
        m_gHolds = true;
        if (from > 0 && isLineEnd(static_cast<unsigned char>(byteAt(from - 1))) &&
            !(byteAt(from - 1) == '\r' && from < m_size && byteAt(from) == '\n')) {
            // From a line's start: as a search that came from before, the line end tried too.
            m_pos = from - 1;
            if (from >= 2 && byteAt(from - 1) == '\n' && byteAt(from - 2) == '\r')
                --m_pos;
            m_gHolds = false;
        }
        qint64 zone = from;
        while (zone < to && !m_done) {
            qint64 ahead = aheadBytes;
            qint64 next = -1;
            while (!m_done && (next = searchZone(zone, to, ahead)) < 0)
                ahead *= 4;
            zone = std::max(next, m_pos);
        }
    }

  private:
    char byteAt(qint64 at) {
        char c = 0;
        m_runs.visit(at, at + 1, [&](const TextRun &run) {
            c = run.bytes.front();
            return false;
        });
        return c;
    }

    // The bytes [lo, hi) together: where they lie when one run holds them, a copy otherwise
    // (valid until the next call).
    const char *bytes(qint64 lo, qint64 hi) {
        const char *at = nullptr;
        m_copy.clear();
        m_runs.visit(lo, hi, [&](const TextRun &run) {
            const qint64 n =
                std::min<qint64>(static_cast<qint64>(run.bytes.size()), hi - run.firstByte);
            if (run.firstByte == lo && n == hi - lo) {
                at = run.bytes.data();
                return false;
            }
            m_copy.append(run.bytes.data(), static_cast<size_t>(n));
            return run.firstByte + n < hi;
        });
        return at ? at : m_copy.data();
    }
    // Where the run that starts at `lo` ends (`hi` at most).
    qint64 runEnd(qint64 lo, qint64 hi) {
        qint64 end = lo;
        m_runs.visit(lo, hi, [&](const TextRun &run) {
            end = run.firstByte + static_cast<qint64>(run.bytes.size());
            return false;
        });
        return std::min(end, hi);
    }

    // Searches the zone from `zone` on; returns where the next one starts, or -1 when a match
    // reached the end of what was seen after it (to be searched again seeing `ahead` more).
    qint64 searchZone(qint64 zone, qint64 to, qint64 ahead) {
        const qint64 wStart = std::max<qint64>(0, std::min(zone, m_pos) - m_before);
        // The zone's most, shorter where the run ends sooner (a window in place) or, where it
        // cannot be in place, as much as is copied at once.
        qint64 zoneLimit = std::min(m_size, zone + m_zoneBytes);
        m_zoneBytes = std::min(zoneBytes, 2 * m_zoneBytes);
        const qint64 wanted = std::min(m_size, zoneLimit + 2 * ahead);
        if (const qint64 inPlace = runEnd(wStart, wanted); inPlace < wanted) {
            zoneLimit = inPlace - 2 * ahead > zone ? inPlace - 2 * ahead
                                                   : std::min(zoneLimit, zone + copyBytes);
        }
        const qint64 fetched = std::min(m_size, zoneLimit + 2 * ahead);
        const char *const b = bytes(wStart, fetched);
        const auto at = [&](qint64 byte) { return b + (byte - wStart); };
        const auto offset = [&](const char *p) { return wStart + (p - b); };

        // Whole lines where the zone has a line end, otherwise a stretch of a long line.
        qint64 zoneEnd = m_size;
        if (zoneLimit < m_size) {
            if (const char *p = pastLastLineEnd(at(zone), at(zoneLimit)); p) {
                zoneEnd = offset(p);
                if (p[-1] == '\r' && zoneEnd < fetched && *p == '\n')
                    ++zoneEnd;
            } else {
                zoneEnd = zoneLimit;
                while (zoneEnd > zone + 1 && isContinuation(*at(zoneEnd)))
                    --zoneEnd;
            }
        }
        // The window ends where a line does, so that $ there is true of the text too; a match
        // that needs more than it holds is looked for again.
        qint64 wEnd = m_size;
        if (zoneEnd + ahead < m_size) {
            wEnd = offset(findLineEnd(at(zoneEnd + ahead), at(fetched)));
            if (wEnd == fetched && wEnd < m_size) {
                // Not inside a character: back to the start of one cut short.
                qint64 lead = wEnd - 1;
                while (lead > wEnd - 4 && isContinuation(*at(lead)))
                    --lead;
                if (static_cast<qint64>(characterLength(at(lead), at(lead) + 4)) > wEnd - lead)
                    wEnd = lead;
            }
        }
        const size_t n = static_cast<size_t>(wEnd - wStart);
        const qint64 lastByte = std::min(zoneEnd, to) - 1;
        if (lastByte < zone)
            return zoneEnd;
        const size_t last = static_cast<size_t>(lastByte - wStart);

        // Where the search stands: from a match's end (where \G holds), or, having found nothing
        // up to the zone or come from a line's start, from the character before, passed over.
        size_t start = static_cast<size_t>(m_pos - wStart);
        size_t skipBelow = 0;
        if (!m_gHolds && start > 0) {
            skipBelow = start;
            --start;
            while (start > 0 && isContinuation(b[start]))
                --start;
        }
        const auto moveTo = [&](size_t s) {
            start = s;
            skipBelow = 0;
            m_pos = wStart + static_cast<qint64>(s);
            m_gHolds = true;
        };
        while (start <= last) {
            size_t s = 0;
            size_t e = 0;
            Matcher::Result result = m_matcher.find(b, n, start, last, s, e, skipBelow);
            if (result == Matcher::Result::Limit) {
                // Given up somewhere from `start` on: where, line by line.
                size_t lineFrom = start;
                if (isLineEnd(static_cast<unsigned char>(b[start])))
                    lineFrom = static_cast<size_t>(pastLineEnd(b + start, b + n) - b);
                const size_t lineEnd = static_cast<size_t>(findLineEnd(b + lineFrom, b + n) - b);
                result = m_matcher.find(b, n, start, std::min(last, lineEnd), s, e, skipBelow);
                if (result == Matcher::Result::None) {
                    moveTo(lineEnd);
                    continue;
                }
                if (result == Matcher::Result::Limit) {
                    m_gaveUp(wStart + static_cast<qint64>(lineFrom));
                    if (lineEnd >= n)
                        break;
                    moveTo(static_cast<size_t>(pastLineEnd(b + lineEnd, b + n) - b));
                    continue;
                }
            }
            if (result == Matcher::Result::Stopped || m_stop()) {
                m_done = true;
                break;
            }
            if (result == Matcher::Result::None)
                break;
            if (s < skipBelow) { // a pattern without a callout: \G held where it does not
                moveTo(s + characterLength(b + s, b + n));
                continue;
            }
            if (const char *lineEnd = findLineEnd(b + s, b + e); lineEnd < b + e) {
                // Carried over a line end: the pattern again within this line alone.
                const size_t cut = static_cast<size_t>(lineEnd - b);
                const size_t first = s;
                result = m_matcher.find(b, cut, s, std::min(last, cut), s, e);
                if (result == Matcher::Result::Limit)
                    m_gaveUp(wStart + static_cast<qint64>(first));
                if (result != Matcher::Result::Found) {
                    moveTo(first + characterLength(b + first, b + n));
                    continue;
                }
            }
            if (e + 2 >= n && wEnd < m_size)
                return -1; // it may go on past what was seen
            if (!edgesFit(b, n, s, e, m_wholeWords)) {
                moveTo(s + characterLength(b + s, b + n));
                continue;
            }
            if (!m_found({wStart + static_cast<qint64>(s), wStart + static_cast<qint64>(e)})) {
                m_done = true;
                break;
            }
            moveTo(e);
        }
        if (zoneEnd >= to)
            m_done = true;
        if (m_pos < zoneEnd) { // nothing more up to the zone's end
            m_pos = zoneEnd;
            m_gHolds = false;
        }
        return zoneEnd;
    }

    const TextRuns &m_runs;
    const qint64 m_size;
    const bool m_wholeWords;
    const qint64 m_before;
    const std::function<bool()> &m_stop;
    const std::function<bool(Match)> &m_found;
    const std::function<void(qint64)> &m_gaveUp;
    Matcher m_matcher;
    std::string m_copy;
    // Zones grow from 64 KiB: a search that finds something soon reads little, and a pattern
    // that proves costly does so in a short call.
    qint64 m_zoneBytes = std::min<qint64>(zoneBytes, 64 * 1024);
    qint64 m_pos = 0;     // where the next try starts
    bool m_gHolds = true; // whether \G holds there (a match ended there)
    bool m_done = false;
};

TextSearch::TextSearch(SearchPattern pattern, const TextRuns &runs, const std::atomic<bool> *cancel)
    : m_pattern(std::move(pattern)), m_runs(runs), m_cancel(cancel) {}

void TextSearch::setZoneBytesForTesting(qint64 bytes) {
    zoneBytes = bytes > 0 ? bytes : defaultZoneBytes;
    copyBytes = bytes > 0 ? bytes : defaultCopyBytes;
    aheadBytes = bytes > 0 ? 64 : defaultAheadBytes;
}

void TextSearch::setMatchLimitForTesting(uint32_t limit) {
    matchLimit = limit > 0 ? limit : defaultMatchLimit;
}

void TextSearch::forEach(qint64 from, qint64 to, const std::function<bool(Match)> &found,
                         const std::function<void(qint64)> &gaveUp) const {
    scan(
        from, to, found, [this] { return cancelled(); }, gaveUp);
}

void TextSearch::scan(qint64 from, qint64 to, const std::function<bool(Match)> &found,
                      const std::function<bool()> &stop,
                      const std::function<void(qint64)> &gaveUp) const {
    if (!m_pattern.isUsable() || from >= to)
        return;
    const std::function<void(qint64)> ignore = [](qint64) {};
    Scanner(*this, stop, found, gaveUp ? gaveUp : ignore).run(from, to);
}

TextSearch::Match TextSearch::next(qint64 from, qint64 *gaveUpAt) const {
    if (m_parts > 1 && m_runs.byteSize() - from >= partsFrom)
        return nextInParts(from, gaveUpAt);
    Match match;
    forEach(
        from, noLimit,
        [&](Match m) {
            match = m;
            return false;
        },
        [&](qint64 at) {
            if (gaveUpAt && *gaveUpAt < 0)
                *gaveUpAt = at;
        });
    return match;
}

void TextSearch::setPartsFromForTesting(qint64 bytes) {
    partsFrom = bytes > 0 ? bytes : 8 << 20;
}

TextSearch::Match TextSearch::nextInParts(qint64 from, qint64 *gaveUpAt) const {
    // The rest of the text in parts, each from a line's start (the first from `from`), searched
    // at once: the first part with a match has the next one, and a part stops as soon as a part
    // before it has found one.
    const qint64 rest = m_runs.byteSize() - from;
    std::vector<qint64> bounds(static_cast<size_t>(m_parts) + 1, noLimit);
    bounds[0] = from;
    for (size_t i = 1; i < static_cast<size_t>(m_parts); ++i)
        bounds[i] = partBound(std::max(from, bounds[i - 1]), from + rest / m_parts * qint64(i));
    std::vector<Match> matches(static_cast<size_t>(m_parts));
    std::vector<qint64> gaveUp(matches.size(), -1);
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
            [&] { return firstFound.load(std::memory_order_relaxed) < i || cancelled(); },
            [&](qint64 at) {
                if (gaveUp[i] < 0)
                    gaveUp[i] = at;
            });
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < matches.size(); ++i)
        threads.emplace_back(searchPart, i);
    searchPart(0);
    for (std::thread &t : threads)
        t.join();
    const size_t first = firstFound.load();
    if (gaveUpAt) {
        for (size_t i = 0; i < matches.size() && i <= first && *gaveUpAt < 0; ++i)
            *gaveUpAt = gaveUp[i];
    }
    return first < matches.size() ? matches[first] : Match{};
}

TextSearch::Match TextSearch::previous(qint64 before, qint64 *gaveUpAt) const {
    qint64 end = before;
    qint64 span = backBytes;
    while (end > 0 && !cancelled()) {
        const qint64 low = std::max<qint64>(0, end - span);
        qint64 start = low == 0 ? 0 : lineStartFrom(low, end);
        // Inside a line longer than the span, from there: the line is not read from its start
        // on every step back.
        if (start >= end)
            start = low;
        Match last;
        forEach(
            start, end,
            [&](Match m) {
                if (m.to > before)
                    return false;
                last = m;
                return true;
            },
            [&](qint64 at) {
                if (gaveUpAt && *gaveUpAt < 0)
                    *gaveUpAt = at;
            });
        if (last.isValid())
            return last;
        end = start;
        span *= 2;
    }
    return {};
}

TextSearch::Found TextSearch::nextWrapping(qint64 from) const {
    Found found;
    found.match = next(from, &found.gaveUpAt);
    if (found.match.isValid() || cancelled())
        return found;
    forEach(
        0, from,
        [&](Match m) {
            found.match = m;
            return false;
        },
        [&](qint64 at) {
            if (found.gaveUpAt < 0)
                found.gaveUpAt = at;
        });
    found.wrapped = found.match.isValid();
    return found;
}

TextSearch::Found TextSearch::previousWrapping(qint64 before) const {
    Found found;
    found.match = previous(before, &found.gaveUpAt);
    if (found.match.isValid() || cancelled())
        return found;
    found.match = previous(m_runs.byteSize(), &found.gaveUpAt);
    found.wrapped = found.match.isValid();
    return found;
}

qint64 TextSearch::lineStartFrom(qint64 byte) const {
    return lineStartFrom(byte, noLimit);
}

qint64 TextSearch::lineStartFrom(qint64 byte, qint64 limit) const {
    if (byte <= 0)
        return 0;
    qint64 start = -1;
    qint64 crAt = -1; // a CR at the end of a run: whether LF follows is in the next
    m_runs.visit(byte - 1, limit, [&](const TextRun &run) {
        const char *const b = run.bytes.data();
        const char *const end = b + run.bytes.size();
        if (crAt >= 0) {
            start = crAt + (*b == '\n' ? 2 : 1);
            return false;
        }
        const char *e = findLineEnd(b, end);
        if (e == end)
            return run.firstByte + (end - b) < limit;
        const qint64 at = run.firstByte + (e - b);
        if (*e == '\r' && e + 1 == end) {
            crAt = at;
            return true;
        }
        start = at + lineEndLength(e, end);
        return false;
    });
    if (start < 0)
        start = crAt >= 0 ? crAt + 1 : m_runs.byteSize();
    return std::min(start, limit);
}

qint64 TextSearch::partBound(qint64 previous, qint64 byte) const {
    // A part starts at a line's start; where none is near (a long line), the part before it is
    // left empty rather than the line read to its end to find one.
    constexpr qint64 near = 1 << 20;
    const qint64 start = lineStartFrom(byte, byte + near);
    return start < byte + near || start == m_runs.byteSize() ? std::max(previous, start) : previous;
}

TextSearch::Count TextSearch::count(qint64 before, int parts, size_t keepStarts) const {
    const qint64 size = m_runs.byteSize();
    // Parts of a megabyte at least: a thread costs more than searching less.
    parts = static_cast<int>(std::clamp<qint64>(parts, 1, std::max<qint64>(1, size >> 20)));
    std::vector<qint64> bounds(static_cast<size_t>(parts) + 1, size);
    bounds[0] = 0;
    for (size_t i = 1; i < static_cast<size_t>(parts); ++i)
        bounds[i] = partBound(bounds[i - 1], size / parts * qint64(i));
    bounds.back() = noLimit;

    std::vector<Count> counts(static_cast<size_t>(parts));
    const auto countPart = [&](size_t i) {
        Count &c = counts[i];
        forEach(
            bounds[i], bounds[i + 1],
            [&](Match m) {
                ++c.total;
                if (m.from < before)
                    ++c.before;
                if (c.starts.size() <= keepStarts)
                    c.starts.push_back(m.from);
                return true;
            },
            [&](qint64 at) {
                if (c.gaveUpAt.size() < keptGaveUp)
                    c.gaveUpAt.push_back(at);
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
        all.gaveUpAt.insert(all.gaveUpAt.end(), c.gaveUpAt.begin(), c.gaveUpAt.end());
    }
    all.gaveUpAt.resize(std::min(all.gaveUpAt.size(), keptGaveUp));
    if (static_cast<size_t>(all.total) <= keepStarts) {
        for (const Count &c : counts)
            all.starts.insert(all.starts.end(), c.starts.begin(), c.starts.end());
    }
    all.cancelled = cancelled();
    return all;
}
