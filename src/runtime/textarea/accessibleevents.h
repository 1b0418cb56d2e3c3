#pragma once

#include <functional>

class QAccessibleEvent;

// Whether anybody follows the text box's changes: a screen reader, or a test's hook. Events are
// only made then, since some carry text.
bool accessibleEventsWanted();
void sendAccessibleEvent(QAccessibleEvent *event);
// Tests see the events here, as no screen reader runs on the offscreen platform.
void setAccessibleEventHook(std::function<void(QAccessibleEvent *)> hook);
