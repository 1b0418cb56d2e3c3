#include "searchpattern.h"

#include "pcre2code.h"

#include <QList>

namespace {

// Plain text as an expression that matches it, with the likenesses the header describes.
QString literalExpression(QStringView text, bool caseless) {
    static const QString sharpS = QStringLiteral("(?:ss|\\x{df})");
    static const QString letterI = QStringLiteral("[iI\\x{130}\\x{131}]");
    const auto isS = [](char32_t c) { return c == U's' || c == U'S'; };
    const QList<uint> codes = text.toUcs4();
    QString out;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (caseless) {
            if (isS(c) && i + 1 < codes.size() && isS(codes[i + 1])) {
                out += sharpS;
                ++i;
                continue;
            }
            if (c == 0xDF || c == 0x1E9E) {
                out += sharpS;
                continue;
            }
            if (c == U'i' || c == U'I' || c == 0x130 || c == 0x131) {
                out += letterI;
                continue;
            }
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
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_MATCH_INVALID_UTF;
    if (caseless)
        flags |= PCRE2_CASELESS;
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *compiled =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()),
                      static_cast<PCRE2_SIZE>(utf8.size()), flags, &code, &offset, context);
    pcre2_compile_context_free(context);
    if (!compiled) {
        m_error.fault = faultOf(code);
        const qsizetype at = std::min<qsizetype>(static_cast<qsizetype>(offset), utf8.size());
        m_error.column = QString::fromUtf8(utf8.first(at)).size();
        return;
    }
    // Without a JIT compiler (on some processors) PCRE2 interprets the pattern: slower, the same.
    pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);
    auto holder = std::make_shared<CompiledPattern>();
    holder->code = compiled;
    m_compiled = std::move(holder);
}
