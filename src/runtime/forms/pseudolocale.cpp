#include "pseudolocale.h"

#include <QRegularExpression>

namespace {
// Each letter with an accent; vowels are doubled to lengthen the text by about 40 %, as
// translations into German or Finnish tend to be.
QString accented(QChar c) {
    static const QString plain = QStringLiteral("aeiouyAEIOUYcnszgCNSZG");
    static const QString marked = QStringLiteral("áéíöüýÅÉÎÖÜÝçñšžğÇÑŠŽĞ");
    const qsizetype at = plain.indexOf(c);
    if (at < 0)
        return QString(c);
    const QString one(marked.at(at));
    return at < 12 ? one + one : one;
}

// The parts of a text that must come through untouched.
const QRegularExpression &kept() {
    static const QRegularExpression re(
        QStringLiteral(R"(%L?\d+|%n|&&|&.|Zorvelle|ZORV 2\.1|\b[A-Z]{2,}\b|“[^”]*”)"));
    return re;
}
} // namespace

QString pseudoLocalized(const QString &text) {
    if (text.isEmpty())
        return text;
    QString out = QStringLiteral("[");
    qsizetype from = 0;
    auto accentUpTo = [&](qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            out += accented(text.at(i));
    };
    for (auto it = kept().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        accentUpTo(m.capturedStart());
        out += m.captured();
        from = m.capturedEnd();
    }
    accentUpTo(text.size());
    return out + u']';
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *,
                                    int) const {
    // Qt's classes: QMessageBox, QShortcut, QGuiApplication (whose QT_LAYOUT_DIRECTION is read).
    if (context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z')
        return {};
    return pseudoLocalized(QString::fromUtf8(sourceText));
}
