#include "searchpattern.h"

#include "pcre2code.h"

#include <QList>

namespace {

// Every way of writing `n` s's with s and ß (ß for two): "ss" finds "ß", "sß" finds "ßs" and
// "sss", from whichever side the pairs are taken.
QString sharpSRun(int n) {
    if (n <= 0)
        return {};
    if (n == 1)
        return QStringLiteral("s");
    return QStringLiteral("(?:s%1|\\x{df}%2)").arg(sharpSRun(n - 1), sharpSRun(n - 2));
}

// Plain text as an expression that matches it, with the likenesses the header describes.
QString literalExpression(QStringView text, bool caseless) {
    static const QString letterI = QStringLiteral("[iI\\x{130}\\x{131}]");
    // The ways grow as Fibonacci's numbers: a longer run of s's is taken in runs of this many.
    constexpr int longestSRun = 12;
    const auto isS = [](char32_t c) { return c == U's' || c == U'S'; };
    const auto isSharpS = [](char32_t c) { return c == 0xDF || c == 0x1E9E; };
    const QList<uint> codes = text.toUcs4();
    QString out;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (caseless && (isS(c) || isSharpS(c))) {
            int esses = 0;
            for (; i < codes.size() && (isS(codes[i]) || isSharpS(codes[i])); ++i)
                esses += isS(codes[i]) ? 1 : 2;
            --i;
            for (; esses > longestSRun; esses -= longestSRun)
                out += sharpSRun(longestSRun);
            out += sharpSRun(esses);
            continue;
        }
        if (caseless && (c == U'i' || c == U'I' || c == 0x130 || c == 0x131)) {
            out += letterI;
            continue;
        }
        if (c < 0x80 && !QChar::isLetterOrNumber(c))
            out += QStringLiteral("\\x{%1}").arg(static_cast<uint>(c), 0, 16);
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

SearchPattern::Fault faultOf(int code) {
    switch (code) {
    case PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS:
        return SearchPattern::Fault::MissingParenthesis;
    case PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS:
        return SearchPattern::Fault::UnmatchedParenthesis;
    case PCRE2_ERROR_MISSING_SQUARE_BRACKET:
        return SearchPattern::Fault::MissingBracket;
    case PCRE2_ERROR_QUANTIFIER_INVALID:
    case PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER:
        return SearchPattern::Fault::NothingToRepeat;
    case PCRE2_ERROR_END_BACKSLASH:
        return SearchPattern::Fault::TrailingBackslash;
    case PCRE2_ERROR_CLASS_RANGE_ORDER:
        return SearchPattern::Fault::RangeOutOfOrder;
    case PCRE2_ERROR_UNKNOWN_ESCAPE:
    case PCRE2_ERROR_ESCAPE_INVALID_IN_CLASS:
        return SearchPattern::Fault::UnknownEscape;
    case PCRE2_ERROR_PATTERN_TOO_LARGE:
    case PCRE2_ERROR_PARENTHESES_NEST_TOO_DEEP:
    case PCRE2_ERROR_PATTERN_TOO_COMPLICATED:
    case PCRE2_ERROR_HEAP_FAILED:
        return SearchPattern::Fault::TooLarge;
    default:
        return SearchPattern::Fault::Other;
    }
}

} // namespace

SearchPattern::SearchPattern(const QString &text, SearchOptions options)
    : m_text(text), m_options(options) {
    if (text.isEmpty())
        return;
    const bool caseless = !options.matchCase;
    QString expression;
    if (options.expression) {
        expression = text;
    } else {
        // Both canonical forms, so that an accent typed one way finds it written the other.
        const QString composed =
            literalExpression(text.normalized(QString::NormalizationForm_C), caseless);
        const QString decomposed =
            literalExpression(text.normalized(QString::NormalizationForm_D), caseless);
        expression = composed == decomposed ? composed
                                            : QStringLiteral("(?:%1|%2)").arg(composed, decomposed);
    }
    const QByteArray utf8 = expression.toUtf8();

    pcre2_compile_context *context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
    uint32_t flags =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_MATCH_INVALID_UTF | PCRE2_USE_OFFSET_LIMIT;
    if (caseless)
        flags |= PCRE2_CASELESS;
    const auto compile = [&](const QByteArray &pattern, int &code, PCRE2_SIZE &offset) {
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()),
                             static_cast<PCRE2_SIZE>(pattern.size()), flags, &code, &offset,
                             context);
    };
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *compiled = compile(utf8, code, offset);
    if (!compiled) {
        pcre2_compile_context_free(context);
        m_error.fault = faultOf(code);
        const qsizetype at = std::min<qsizetype>(static_cast<qsizetype>(offset), utf8.size());
        m_error.column = QString::fromUtf8(utf8.first(at)).size();
        return;
    }
    // The same with a callout where each try starts, through which a search is stopped however
    // long PCRE2 takes, for a pattern that proves costly (a callout at every try costs as much
    // as the search of a plain word); (*...) settings stay in front. Where the wrapping changes
    // the pattern (a \Q or a comment left open at the end), none: the search then stops
    // between calls only.
    qsizetype settings = 0;
    while (utf8.mid(settings).startsWith("(*")) {
        const qsizetype close = utf8.indexOf(')', settings);
        if (close < 0)
            break;
        settings = close + 1;
    }
    const QByteArray wrapped = utf8.first(settings) + "(?C)(?:" + utf8.mid(settings) + ")";
    pcre2_code *withCallout = compile(wrapped, code, offset);
    if (withCallout) {
        uint32_t groups = 0;
        uint32_t wrappedGroups = 0;
        pcre2_pattern_info(compiled, PCRE2_INFO_CAPTURECOUNT, &groups);
        pcre2_pattern_info(withCallout, PCRE2_INFO_CAPTURECOUNT, &wrappedGroups);
        if (groups != wrappedGroups) {
            pcre2_code_free(withCallout);
            withCallout = nullptr;
        }
    }
    pcre2_compile_context_free(context);
    // Without a JIT compiler (on some processors) PCRE2 interprets the pattern: slower, the same.
    pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);
    if (withCallout)
        pcre2_jit_compile(withCallout, PCRE2_JIT_COMPLETE);
    auto holder = std::make_shared<CompiledPattern>();
    holder->code = compiled;
    holder->withCallout = withCallout;
    pcre2_pattern_info(compiled, PCRE2_INFO_MAXLOOKBEHIND, &holder->lookbehind);
    // \G (as typed: an odd number of backslashes before the G) needs the callout everywhere.
    for (qsizetype at = utf8.indexOf("\\G"); at >= 0 && !holder->usesG;
         at = utf8.indexOf("\\G", at + 1)) {
        qsizetype backslashes = 0;
        while (at - backslashes >= 0 && utf8[at - backslashes] == '\\')
            ++backslashes;
        holder->usesG = backslashes % 2 == 1;
    }
    m_compiled = std::move(holder);
}
