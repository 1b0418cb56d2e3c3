#include "placement.h"

#include <algorithm>

namespace {
// The start of a span of `length` moved as little as needed into [low, high), or onto `low`
// when it is longer than that.
int clampedStart(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}
} // namespace

QPoint placedOnScreen(const QRect &frame, const QRect &available) {
    if (available.isEmpty())
        return frame.topLeft();
    return {clampedStart(frame.left(), frame.width(), available.left(),
                         available.left() + available.width()),
            clampedStart(frame.top(), frame.height(), available.top(),
                         available.top() + available.height())};
}
