// Keyboard polling: the keys as the program reads them, and the wait for one.
#pragma once

#include <string>

#include "host/host.h"

// The next waiting key (a HostKey), or the empty text at once. Ctrl+Break gives the empty text;
// Ctrl+C is the one-byte text 3.
HostKey poll_key();

// Blocks without using the processor until a key is waiting, showing the picture first
// when it changed. `kind` names the wait for the frames tool.
void wait_for_key(WaitKind kind);
