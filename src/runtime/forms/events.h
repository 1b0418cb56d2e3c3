#pragma once

class QWidget;

// Handles pending events; when there are none, sleeps until one arrives or `seconds` have
// passed. Lets a waiting loop stay responsive without keeping a processor busy.
void WaitForEvents(double seconds);

// Handles events until the window system has put `window` on the screen, for at most
// `seconds`. Showing a window only asks for it; this is when the user can see it.
void WaitUntilOnScreen(QWidget *window, double seconds);
