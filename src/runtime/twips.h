#pragma once

#include <QRect>

// Window and control geometry is given in twips: 1440 to the inch, so 15 to the pixel at 96 DPI.
// Pixels follow the primary screen's logical DPI.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);
