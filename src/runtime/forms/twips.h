#pragma once

#include <QRect>

// Window and control geometry is given in twips: 1440 to the inch, so 15 to the pixel at 96 DPI.
// Pixels follow the primary screen's logical DPI, times the interface scale: when the desktop's
// font is larger than the one the windows were made for, windows and their fonts grow with it,
// as they do at a higher DPI.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

void setInterfaceScale(qreal scale);
qreal interfaceScale();
