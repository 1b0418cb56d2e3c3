#include "startuppause.h"

#include "clock.h"
#include "events.h"
#include "form4.h"

void StartupPause() {
    form<Form4>().Show();
    // The five seconds count from when the splash is on the screen, not from the request: a
    // window manager on a loaded machine may take seconds to map it, and a splash hidden before
    // it was mapped would never be seen. Only a window system that never shows it is not waited
    // for beyond splashShowLimitSeconds.
    WaitUntilOnScreen(&form<Form4>(), splashShowLimitSeconds);
    const double t0 = Timer();
    for (double now = Timer(); t0 + startupPauseSeconds > now; now = Timer())
        WaitForEvents(t0 + startupPauseSeconds - now);
    form<Form4>().Hide();
    // Nothing shows the splash again: its picture, which may be megabytes, need not stay.
    form<Form4>().dropPicture();
}
