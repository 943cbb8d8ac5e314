// Keyboard polling: the keys as the program reads them, and the wait for one.
#pragma once

#include <optional>
#include <string>

#include "host/host.h"

// The next waiting key (a HostKey), or the empty text at once. Ctrl+Break gives the empty text;
// Ctrl+C is the one-byte text 3.
HostKey poll_key();

// Blocks without using the processor until a key is waiting, showing the screen first
// (the picture when it changed, the text layer's characters and cursor row, and
// `accepted_width`, the width of the kite on the screen, if any). `kind` names the wait
// for the frames tool.
void wait_for_key(WaitKind kind, std::optional<float> accepted_width = std::nullopt);
