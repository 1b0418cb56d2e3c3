#pragma once

#include <QString>

#include <memory>

struct CompiledPattern; // PCRE2's, for the search that runs it

// How the text typed in a find bar is read.
struct SearchOptions {
    bool matchCase = false;  // off: upper and lower case are alike, in every script
    bool wholeWords = false; // a match starts and ends where the text box's words do
    bool expression = false; // the text is a regular expression (PCRE2's, that is Perl's)
};

// What the user typed, made ready to search with: compiled once (PCRE2's 8-bit library, its JIT
// compiler where the processor has one) and shared read-only by every thread that searches.
//
// How plain text is matched, beyond the bytes themselves:
// - Without match case, letters are alike by Unicode's case folding (Σ σ ς, Ё ё, Ǆ ǅ ǆ...), and
//   three things more that readers of those languages expect: "ss" and "ß" (and "ẞ") find each
//   other, however a run of s's and ß's pairs up ("sß" finds "ßs" and "sss"), as a German
//   reader takes "Strasse" and "Straße" for one word; and i, I, İ and ı all
//   find each other, so that "istanbul" finds "İSTANBUL" and "ılık" finds "ILIK" whether the
//   text is Turkish or not (the price: "i" also finds "ı").
// - A letter with an accent matches the same letter with the accent written as a combining
//   mark (é and e + ◌́, in either direction; canonically equivalent forms, NFC and NFD).
// Expressions are PCRE2's own: Unicode's simple case folding (ß finds ẞ but not "ss"), \w and \b
// by Unicode's properties, ^ and $ at every line's start and end.
class SearchPattern {
  public:
    // Why an expression does not compile; Other for the rarer faults.
    enum class Fault {
        None,
        MissingParenthesis,   // "(" never closed
        UnmatchedParenthesis, // ")" with no "("
        MissingBracket,       // "[" never closed
        NothingToRepeat,      // "*", "+", "?" or "{n}" after nothing that repeats
        TrailingBackslash,    // "\" at the end
        RangeOutOfOrder,      // "[z-a]"
        UnknownEscape,        // "\i" and the like
        TooLarge,             // too large or too deeply nested to compile
        Other,
    };
    struct Error {
        Fault fault = Fault::None;
        qsizetype column = -1; // where in the text typed (UTF-16 units) it goes wrong
    };

    SearchPattern() = default;
    SearchPattern(const QString &text, SearchOptions options);

    const QString &text() const { return m_text; }
    const SearchOptions &options() const { return m_options; }
    // Whether it finds anything at all: false for an empty text and a faulty expression.
    bool isUsable() const { return m_compiled != nullptr; }
    const Error &error() const { return m_error; }

    const CompiledPattern *compiled() const { return m_compiled.get(); }

  private:
    QString m_text;
    SearchOptions m_options;
    std::shared_ptr<const CompiledPattern> m_compiled;
    Error m_error;
};
