/*
 * Builds control fonts scaled by the interface scale, and derives that scale from the desktop
 * font's size.
 */
#include "fonts.h"

#include "twips.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

QFont defaultControlFont() {
    return namedFont(QStringLiteral("MS Sans Serif"), 8.25, false, false);
}

QFont namedFont(const QString &family, qreal points, bool bold, bool fixedPitch) {
    points *= interfaceScale();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(fixedPitch);
    // When the font system finds no fixed-pitch face for the family, the system's fixed font is
    // used at the same size and weight.
    if (fixedPitch && !QFontInfo(font).fixedPitch()) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(points);
        fixed.setBold(bold);
        return fixed;
    }
    return font;
}

qreal scaleForDesktopFont(const QFont &desktopFont) {
    constexpr qreal madeFor = 9.0;
    // A font given in pixels: 12 pixels are 9 points at 96 DPI.
    const qreal points =
        desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF() : desktopFont.pixelSize() * 0.75;
    // A 12-pixel font is 9 points, giving 1.0; a 13.5-point font gives 1.5. Smaller fonts never
    // scale below 1.
    return std::max<qreal>(1.0, points / madeFor);
}
