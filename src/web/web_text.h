// What the page shows as text: the text layer's rows, which it gives screen readers, and
// the width the program last accepted, which its building plan opens with.
#pragma once

#include "host/host.h"

// Hands the page the screen's 25 rows of 80 characters (UTF-8, rows ended by '\n') and
// its accepted width, if any.
void hand_text(const HostScreen& screen);
