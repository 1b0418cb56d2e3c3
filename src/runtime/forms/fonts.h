#pragma once

#include <QFont>
#include <QString>

// The controls' font: sans-serif, 8.25 points, unless a window names another. Point sizes here
// grow with the interface scale (twips.h).
QFont defaultControlFont();
// A named font, or the font system's closest match of the same kind where it is missing.
// A fixed-pitch request always gives a fixed-pitch font.
QFont namedFont(const QString &family, qreal points, bool bold, bool fixedPitch);

// The interface scale for the font a desktop gives programs: how much larger it is than 9
// points, the size Qt gives when no desktop theme chooses one, which the window tables were
// made for; 1 when it is not larger.
qreal scaleForDesktopFont(const QFont &desktopFont);
