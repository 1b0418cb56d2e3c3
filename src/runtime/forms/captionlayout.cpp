/*
 * Breaks a caption into lines at spaces and zero-width spaces, and shrinks its font until those
 * lines fit an area. pieces cuts the caption into unbreakable words, each carrying the break
 * characters before it, and joins a one-letter word to the word after it. layOutCaption fills
 * lines greedily with those pieces, measuring with mnemonics shown. fittingCaptionFont calls
 * layOutCaption again at smaller and smaller sizes.
 */
#include "captionlayout.h"

#include <QFontMetrics>
#include <QList>

namespace {
constexpr QChar zeroWidthSpace(0x200B);

bool isBreak(QChar c) {
    return c == u' ' || c == zeroWidthSpace;
}

// A piece that is never broken, with what stood before it (kept inside a line, dropped at a
// break).
struct Piece {
    QString separator;
    QString word;
};

bool isOneLetter(const QString &word) {
    QString shown = word;
    // '&' marks a mnemonic and is not drawn, so "&y" counts as one letter.
    shown.remove(u'&');
    return shown.size() == 1 && shown.front().isLetter();
}

QList<Piece> pieces(const QString &caption) {
    QList<Piece> result;
    QString separator;
    QString word;
    for (QChar c : caption) {
        if (!isBreak(c)) {
            word += c;
            continue;
        }
        // A run of break characters becomes one separator, which belongs to the word that follows
        // it.
        if (!word.isEmpty()) {
            result.append({separator, word});
            separator.clear();
            word.clear();
        }
        separator += c;
    }
    // An empty caption, or one of only breaks, still gives one piece, so there is always at least
    // one line. Breaks after the last word are dropped.
    if (!word.isEmpty() || result.isEmpty())
        result.append({separator, word});
    for (qsizetype i = 0; i + 1 < result.size(); ++i) {
        // "y Z" becomes the single piece "y Z". The merged piece is not checked again, because its
        // word now has more than one letter.
        if (isOneLetter(result[i].word)) {
            result[i].word += result[i + 1].separator + result[i + 1].word;
            result.removeAt(i + 1);
        }
    }
    return result;
}
} // namespace

CaptionLayout layOutCaption(const QString &caption, const QFont &font, const QRect &area) {
    const QFontMetrics metrics(font);
    const auto width = [&](const QString &s) {
        return metrics.size(Qt::TextShowMnemonic, s).width();
    };
    QStringList lines;
    QString line;
    for (const Piece &piece : pieces(caption)) {
        if (line.isEmpty()) {
            // Only the first line keeps the separator that stood before its word; later lines drop
            // the separator at the break.
            line = lines.isEmpty() ? piece.separator + piece.word : piece.word;
            continue;
        }
        const QString longer = line + piece.separator + piece.word;
        // A single piece wider than the area still gets a line of its own, and the layout then
        // reports that it does not fit.
        if (width(longer) <= area.width()) {
            line = longer;
        } else {
            lines.append(line);
            line = piece.word;
        }
    }
    lines.append(line);
    const QString text = lines.join(u'\n');
    const QSize size = metrics.size(Qt::TextShowMnemonic, text);
    return {text, size.width() <= area.width() && size.height() <= area.height()};
}

QFont fittingCaptionFont(const QString &caption, const QFont &font, const QRect &area) {
    // A font sized in pixels has no point size; it is returned unchanged.
    if (layOutCaption(caption, font, area).fits || font.pointSizeF() <= 0)
        return font;
    const qreal smallest = font.pointSizeF() * 0.6;
    QFont smaller = font;
    // Steps down by 0.25 points: a 10-point font tries 9.75, 9.5 and so on down to 6.0.
    for (qreal size = font.pointSizeF() - 0.25; size >= smallest; size -= 0.25) {
        smaller.setPointSizeF(size);
        if (layOutCaption(caption, smaller, area).fits)
            return smaller;
    }
    smaller.setPointSizeF(smallest);
    return smaller;
}
