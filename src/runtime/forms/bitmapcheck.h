#pragma once

#include <QByteArrayView>
#include <QString>

// The most pixels a picture may have: 16 MB as 32-bit colour. A compressed bitmap of a few
// kilobytes can claim any size, and the decoder would allocate it all.
inline constexpr qint64 bitmapPixelBudget = 4 * 1024 * 1024;

// What keeps a Windows bitmap file from being shown as it is, or an empty string when nothing
// does: the headers, the colour table and every row of pixels must lie inside the file, and a
// run-length encoded picture must give every pixel (no jumps, rows ended only when full), so
// that no pixel is left to whatever the memory held. Checked before any decoder sees the file.
QString bitmapProblem(QByteArrayView file);
