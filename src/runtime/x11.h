#pragma once

class QWidget;

// Asks the window manager to leave a top-level window out of the task bar and the pager.
// Call before the window is mapped. Does nothing on platforms other than X11.
void keepOutOfTaskbar(QWidget *window);

// Sends what is queued for the window system now, e.g. a new mouse pointer before a long step
// that handles no events.
void flushWindowSystem();
