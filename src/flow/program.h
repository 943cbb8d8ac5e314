// The program flow: the screens in their fixed order, the waits, restart and end.
#pragma once

#include "kite/dimensions.h"
#include "text/keyboard.h"

enum class FinalChoice { Restart, End };

// The program's state: the lengths of this pass and the key read at the final choice.
// The outline cursor (screens/outline.h) is the third item.
extern KiteDimensions kite_dimensions;
extern HostKey last_key;

// The screen each picture starts from: cleared, without the key label line, in the
// 640 x 350 mode, the outlines' attribute as the foreground on green.
void prepare_screen();

// Polls until any key arrives and drops it.
void wait_any_key();

// Polls until R, r (Restart) or E, e (End); every other key is dropped.
FinalChoice read_final_choice();

// Runs passes until the user chooses E or e; a failure met on the way ends the run with
// its report. Never returns.
[[noreturn]] void run_kite_program();
