#pragma once

#include <QFont>
#include <QString>

// The controls' font: sans-serif, 8.25 points, unless a window names another.
QFont defaultControlFont();
// A named font, or the font system's closest match of the same kind where it is missing.
// A fixed-pitch request always gives a fixed-pitch font.
QFont namedFont(const QString &family, qreal points, bool bold, bool fixedPitch);
