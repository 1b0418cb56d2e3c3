#pragma once

#include <QPoint>
#include <QRect>

// Where a window whose frame (title bar and borders included) is `frame` goes so that it lies
// wholly on `available`, the part of its screen that panels leave free: moved as little as
// needed, so a window that fits stays where it was put. A window larger than the area keeps its
// top left corner on it, where the title bar and the first controls are. Returns the frame's new
// top left corner; an empty area leaves the window where it is.
QPoint placedOnScreen(const QRect &frame, const QRect &available);
