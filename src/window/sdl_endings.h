// How the window program ends: the status of each way out.
#pragma once

// Ctrl+C in the terminal (SIGINT) ends the program at once with status 130, the
// desktop's quit (SIGTERM) with status 0; once a failure has been reported, both end
// it with that failure's status. Replaces SDL's own handlers, which would turn both
// into a quit event.
void install_ending_signals();

// The status of closing the window: 0, or the reported failure's status.
int window_close_status();
