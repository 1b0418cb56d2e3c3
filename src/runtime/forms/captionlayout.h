#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// A button's caption broken into lines for its area. Lines break only between words: at a space,
// or at a zero-width space (U+200B) that a translation into a language written without spaces
// puts where a line may end; a word of one letter ("О программе", "y") stays with the word after
// it. Qt's own word wrap would break Japanese between any two characters.
struct CaptionLayout {
    QString text; // the lines, joined by '\n'
    bool fits;    // every line lies within the area
};
CaptionLayout layOutCaption(const QString &caption, const QFont &font, const QRect &area);

// The largest size of `font`, down to 60 % of it, at which the caption fits its area (then that
// smallest size). A caption keeps its table size in every language: a longer one is drawn
// smaller, never clipped or cut short.
QFont fittingCaptionFont(const QString &caption, const QFont &font, const QRect &area);
