/*
 * Makes fonts from a family, point size and boldness, taking the system's fixed font when a
 * fixed-pitch request would otherwise resolve to a proportional one.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

QFont defaultControlFont() {
    return namedFont(QStringLiteral("MS Sans Serif"), 8.25, false, false);
}

QFont namedFont(const QString &family, qreal points, bool bold, bool fixedPitch) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(fixedPitch);
    // QFontInfo gives the font actually matched, not the one asked for; if that is proportional,
    // the system fixed font is used with the requested size and boldness.
    if (fixedPitch && !QFontInfo(font).fixedPitch()) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(points);
        fixed.setBold(bold);
        return fixed;
    }
    return font;
}
