#pragma once

#include <functional>

class QAccessibleEvent;

// What screen readers see of the program's own widgets: the text box as editable text (its
// whole content, caret, selection and changes, through Qt's accessible text interfaces) and
// every window as a window or a dialog with its caption. Installed once; safe to call often.
void installAccessibility();

// Whether anybody follows the text box's changes: a screen reader, or a test's hook. Events are
// only made then, since some carry text.
bool accessibleEventsWanted();
void sendAccessibleEvent(QAccessibleEvent *event);
// Tests see the events here, as no screen reader runs on the offscreen platform.
void setAccessibleEventHook(std::function<void(QAccessibleEvent *)> hook);
