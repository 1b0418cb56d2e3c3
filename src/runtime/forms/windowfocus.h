#pragma once

// When a window of the program goes away (hidden, closed, destroyed) while it has the focus, the
// window it was opened from is activated again, and with it the control that had the focus
// there. Without this no window of ours would be active, and a window kept out of the task bar
// could not be reached with Alt+Tab. Covers every top-level window, message boxes included.
// Installed once on the application; later calls do nothing.
void returnFocusToOpeners();
