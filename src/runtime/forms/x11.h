#pragma once

#include <QtGlobal>

class QWidget;

// Asks the window manager to leave a top-level window out of the task bar and the pager.
// Call before the window is mapped. Does nothing on platforms other than X11.
void keepOutOfTaskbar(QWidget *window);

// Calls `handler` with the id of every window of ours that the X server reports destroyed,
// whoever destroyed it (another client may: xdotool windowclose, a misbehaving tool). Each
// handler is installed once, however often it is given; does nothing on platforms other than
// X11.
void watchDestroyedWindows(void (*handler)(quintptr windowId));

// Asks for a shown window to be mapped once more. A window manager that was still starting when
// the window was shown may never map it (openbox drops it); one that is only slow takes the
// second request for a window it manages as nothing new. Does nothing on platforms other than X11.
void askToMapAgain(QWidget *window);
