#include "text/screen_mode.h"

#include <algorithm>

#include "display/surface.h"
#include "host/host.h"
#include "text/text_cells.h"
#include "text/text_output.h"

bool key_labels_on = false;

constexpr int KEY_LABEL_ROW = 25;

static void blank_key_label_row() {
    int top = (KEY_LABEL_ROW - 1) * CELL_HEIGHT;
    std::fill(display.pixels.begin() + top * SCREEN_WIDTH, display.pixels.end(), Attribute{0});
    clear_text_cells(KEY_LABEL_ROW, KEY_LABEL_ROW);
}

// Row 25: the key numbers 1-10, each followed by an empty label field, 8 columns a key.
static void draw_key_labels() {
    for (int key = 1; key <= 10; ++key) {
        int column = (key - 1) * 8 + 1;
        char number[3] = {static_cast<char>('0' + key % 10), 0, 0};
        if (key == 10) {
            number[0] = '1';
            number[1] = '0';
        }
        for (int i = 0; i < 8; ++i) {
            uint8_t code = (i < 2 && number[i] != 0) ? static_cast<uint8_t>(number[i]) : ' ';
            draw_glyph(code, KEY_LABEL_ROW, column + i);
        }
    }
}

void redraw_key_label_row() {
    if (key_labels_on)
        draw_key_labels();
    else
        blank_key_label_row();
}

// The one place the key label line is switched: the flag, then row 25 to match.
static void set_key_labels(bool on) {
    key_labels_on = on;
    redraw_key_label_row();
}

void set_graphics_mode(int mode) {
    if (display.mode_active)
        return;
    enter_graphics_mode(mode);
    // Entering the mode clears as clear_screen does, in the mode's own colours.
    clear_screen();
}

void clear_screen() {
    clear_canvas();
    clear_text_cells(1, TEXT_ROWS);
    if (key_labels_on)
        draw_key_labels();
    home_cursor();
}

void hide_key_labels() {
    if (key_labels_on)
        set_key_labels(false);
}

void toggle_key_labels() { set_key_labels(!key_labels_on); }

void restore_start_screen() {
    leave_graphics_mode();
    set_key_labels(false);
    host_close_window();
}
