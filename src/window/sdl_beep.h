// The window's beep: the short tone for a refused key.
#pragma once

// Closes the sound device again once the tone has played, so that no sound thread
// wakes while the program waits. Returns the time in ms until it needs another look,
// or -1 when no tone is playing.
int settle_beep();
