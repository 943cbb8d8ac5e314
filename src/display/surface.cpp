#include "display/surface.h"

#include <algorithm>

#include "runtime/run_error.h"
#include "text/text_output.h"

DisplaySurface display{};

// The palette loaded whenever the mode is entered: attribute -> EGA colour.
constexpr std::array<EgaColour, 16> DefaultPalette = {
    0,  1,  2,  3,  4,  5,  20, 7,  // black, blue, green, cyan, red, magenta, brown, grey
    56, 57, 58, 59, 60, 61, 62, 63, // the bright forms of the same eight
};

constexpr int KEY_LABEL_ROW = 25;

uint32_t ega_rgb(EgaColour colour) {
    uint32_t rgb = 0;
    // Bits 0-2 are the strong blue, green and red; bits 3-5 the weak ones.
    constexpr uint32_t channel_shift[3] = {0, 8, 16};
    for (int c = 0; c < 3; ++c) {
        uint32_t level = ((colour >> c) & 1) * 0xAA + ((colour >> (c + 3)) & 1) * 0x55;
        rgb |= level << channel_shift[c];
    }
    return rgb;
}

static void blank_key_label_row() {
    int top = (KEY_LABEL_ROW - 1) * CELL_HEIGHT;
    std::fill(display.pixels.begin() + top * SCREEN_WIDTH, display.pixels.end(), Attribute{0});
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

static void redraw_key_label_row() {
    if (display.key_labels_on)
        draw_key_labels();
    else
        blank_key_label_row();
}

void reset_graphics_state() {
    display.clip_rect = {0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};
    display.last_point = {(SCREEN_WIDTH - 1 + 1) / 2, (SCREEN_HEIGHT - 1 + 1) / 2};
    display.line_style = SOLID_LINE;
    display.drawing_colour = display.foreground;
}

void set_graphics_mode(int mode) {
    if (display.mode_active)
        return;
    if (mode != 9)
        report_failure(ILLEGAL_FUNCTION_CALL, FailSite::GraphicsMode);
    display.mode_active = true;
    display.palette = DefaultPalette;
    display.border = 0;
    display.foreground = 15;
    // Entering the mode clears as clear_screen does, in the mode's own colours.
    clear_screen();
}

void require_graphics_mode() {
    if (!display.mode_active)
        report_failure(ILLEGAL_FUNCTION_CALL, FailSite::GraphicsMode);
}

void set_colours(int foreground, int background) {
    if (foreground < 0 || foreground > 15 || background < 0 || background > 63)
        report_failure(ILLEGAL_FUNCTION_CALL, FailSite::SetColours);
    display.palette[0] = static_cast<EgaColour>(background);
    display.foreground = static_cast<Attribute>(foreground);
}

void clear_screen() {
    display.pixels.fill(0);
    reset_graphics_state();
    if (display.key_labels_on)
        draw_key_labels();
    home_cursor();
}

void hide_key_labels() {
    if (!display.key_labels_on)
        return;
    display.key_labels_on = false;
    blank_key_label_row();
}

void toggle_key_labels() {
    display.key_labels_on = !display.key_labels_on;
    redraw_key_label_row();
}

void restore_start_screen() {
    display.mode_active = false;
    display.key_labels_on = false;
    host_restore_start_screen();
}

HostPicture shown_picture() {
    HostPicture picture{display.pixels.data(), {}};
    for (int a = 0; a < 16; ++a)
        picture.rgb[a] = ega_rgb(display.palette[a]);
    return picture;
}
