#pragma once

#include "searchpattern.h"
#include "textruns.h"

#include <algorithm>
#include <atomic>
#include <vector>

// Finding a pattern in a text's bytes. Matches are byte ranges [from, to) of the text as stored.
//
// What counts as a match, whatever the pattern:
// - It holds no line end: a match the pattern would carry over one is cut back to its line (the
//   pattern is tried again within the line alone). Lookarounds may still look past a line end.
// - It is never empty: a pattern that matches the empty string ("x*", "^") finds the non-empty
//   matches it has, or nothing.
// - It starts and ends between characters as the user sees them: "e" does not find the e of an
//   e written with a combining accent. With whole words, it starts and ends where the text box's
//   words do (textunits), so "don" is no whole word in "don't" nor "3" in "3.14".
// - Matches follow one another: after one, the next is looked for from its end; after a match
//   cut back or refused for its edges, from the character after where it started.
// - The pattern sees the text, not a part of it: lookbehinds see the bytes before, lookaheads
//   those after (at least 4 KiB; more where a match goes on), ^ and $ hold at every line's start
//   and end, \A and \z only at the text's start and end, \Z there or before a line end that
//   ends the text, and \G where the search resumes (the text's start and each match's end).
// - PCRE2 spends at most a limit on each place in the text (a pattern such as (a+)+$ may
//   backtrack for ever): where it reaches it, the search gives up on that line, says where, and
//   goes on from the next line.
//
// A search may be read from any thread; each call uses memory of its own. A search that another
// thread may want to stop is given a flag to watch; set, the search ends soon with what it has
// (reported as cancelled), PCRE2 itself stopping at the next place it tries.
class TextSearch {
  public:
    struct Match {
        qint64 from = -1;
        qint64 to = -1;
        bool isValid() const { return from >= 0; }
        friend bool operator==(const Match &, const Match &) = default;
    };

    TextSearch(SearchPattern pattern, const TextRuns &runs,
               const std::atomic<bool> *cancel = nullptr);
    // How many threads a search forwards may use (1 by default): a long way to the next match is
    // then searched in as many parts at once.
    void setParts(int parts) { m_parts = std::max(1, parts); }
    // Bytes left to search from which a search forwards goes in parts; tests make it small
    // (0 restores the usual 8 MiB).
    static void setPartsFromForTesting(qint64 bytes);
    // Bytes whose matches one call of PCRE2's looks for (1 MiB); tests make them a few, to put
    // the edges of what it sees everywhere (and let it see 64 bytes ahead). 0 restores them.
    static void setZoneBytesForTesting(qint64 bytes);
    // What PCRE2 may spend on one place before the search gives up on its line; tests make it
    // small (0 restores the usual).
    static void setMatchLimitForTesting(uint32_t limit);

    // The first match that starts at or after byte `from`, or none; `gaveUpAt`, when given and
    // -1, becomes a byte of the first line given up on on the way.
    Match next(qint64 from, qint64 *gaveUpAt = nullptr) const;
    // The last match that ends at or before byte `before`, or none. Inside a line longer than
    // 64 KiB it reads from 64 KiB (then twice, four times as far...) back rather than from the
    // line's start, so a pattern whose matches overlap one another may pick another of them
    // there than a search forwards does.
    Match previous(qint64 before, qint64 *gaveUpAt = nullptr) const;
    // The same, going round the text's end (or start) when there is none before it: `wrapped`
    // says so.
    struct Found {
        Match match;
        bool wrapped = false;
        qint64 gaveUpAt = -1; // a byte of the first line given up on, or -1
    };
    Found nextWrapping(qint64 from) const;
    Found previousWrapping(qint64 before) const;

    // Every match, counted in `parts` parts of the text at once, each on a thread of its own:
    // how many there are, how many of them start before byte `before`, and, when there are no
    // more than `keepStarts`, where each starts (in order).
    struct Count {
        qint64 total = 0;
        qint64 before = 0;
        std::vector<qint64> starts; // empty when more than keepStarts
        bool cancelled = false;
        // A byte of each line given up on (the first keptGaveUp), in order: the count leaves
        // out what those lines hold.
        std::vector<qint64> gaveUpAt;
    };
    static constexpr size_t keptGaveUp = 1000;
    Count count(qint64 before = 0, int parts = 1, size_t keepStarts = 0) const;

    // Every match that starts in [from, to), in order, to `found` until it returns false, and
    // a byte of each line given up on to `gaveUp`. `from` should be a line's start or a match's
    // end for the matches to be those of the whole text.
    void forEach(qint64 from, qint64 to, const std::function<bool(Match)> &found,
                 const std::function<void(qint64)> &gaveUp = {}) const;

    // The first line start at or after `byte` (the text's size when there is none).
    qint64 lineStartFrom(qint64 byte) const;
    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }

  private:
    class Scanner;
    void scan(qint64 from, qint64 to, const std::function<bool(Match)> &found,
              const std::function<bool()> &stop, const std::function<void(qint64)> &gaveUp) const;
    Match nextInParts(qint64 from, qint64 *gaveUpAt) const;
    // The first line start in [byte, limit), or `limit` (the text's size when it is sooner).
    qint64 lineStartFrom(qint64 byte, qint64 limit) const;
    qint64 partBound(qint64 previous, qint64 byte) const;

    SearchPattern m_pattern;
    const TextRuns &m_runs;
    const std::atomic<bool> *m_cancel;
    int m_parts = 1;
};
