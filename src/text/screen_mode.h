// The screen as the text layer sees it: entering the mode, clearing, the key label line
// on row 25, and giving the start screen back.
#pragma once

// Whether the key label line is shown on row 25; while it is, row 25 takes no text.
extern bool key_labels_on;

// Enters the 640 x 350 mode (the only one, number 9): pixels 0, default palette,
// foreground 15, cursor home. Does nothing at all when the mode is already active.
void set_graphics_mode(int mode);

// Every pixel becomes 0, the graphics state is reset, the key label line is redrawn if
// on, the text cursor goes home. Palette and foreground stay.
void clear_screen();

// Switches the key label line off and blanks row 25; nothing when already off.
void hide_key_labels();

// Switches the key label line on (and draws it) or off (and blanks row 25).
void toggle_key_labels();

// Draws row 25 as the key label line is set: the labels, or blank.
void redraw_key_label_row();

// Leaves the graphics mode and gives the start screen back, key labels off.
void restore_start_screen();
