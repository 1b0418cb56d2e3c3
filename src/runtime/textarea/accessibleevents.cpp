/*
 * Sends accessibility events to a hook a test has set, or to Qt's accessibility system when none
 * is set; a set hook also counts as someone listening.
 */
#include "accessibleevents.h"

#include <QAccessible>

namespace {
std::function<void(QAccessibleEvent *)> &eventHook() {
    static std::function<void(QAccessibleEvent *)> hook;
    return hook;
}
} // namespace

bool accessibleEventsWanted() {
    return QAccessible::isActive() || eventHook();
}

void sendAccessibleEvent(QAccessibleEvent *event) {
    if (eventHook())
        eventHook()(event);
    else
        QAccessible::updateAccessibility(event);
}

// Passing an empty function removes the hook, so events go to Qt again.
void setAccessibleEventHook(std::function<void(QAccessibleEvent *)> hook) {
    eventHook() = std::move(hook);
}
