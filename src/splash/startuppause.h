#pragma once

// How long the splash window stays up at start-up.
inline constexpr double startupPauseSeconds = 5.0;

// How long the start-up pause waits at most for the splash to be on the screen before it
// counts its seconds.
inline constexpr double splashShowLimitSeconds = 30.0;

// Shows the splash window, keeps handling events until the clock reads at least
// startupPauseSeconds after the splash was shown, then hides it. Waits for events rather than
// polling, so the pause costs next to no processor time.
void StartupPause();
