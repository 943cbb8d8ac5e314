#include "display/surface.h"

#include "failure/run_error.h"

DisplaySurface display{};

// The palette loaded whenever the mode is entered: attribute -> EGA colour.
constexpr std::array<EgaColour, 16> DefaultPalette = {
    0,  1,  2,  3,  4,  5,  20, 7,  // black, blue, green, cyan, red, magenta, brown, grey
    56, 57, 58, 59, 60, 61, 62, 63, // the bright forms of the same eight
};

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

void reset_graphics_state() {
    display.last_point = {SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2}; // the screen's centre
}

void enter_graphics_mode(int mode) {
    if (mode != 9)
        fail(ILLEGAL_FUNCTION_CALL, FailSite::GraphicsMode);
    display.mode_active = true;
    display.palette = DefaultPalette;
    display.foreground = 15;
}

void leave_graphics_mode() { display.mode_active = false; }

void require_graphics_mode() {
    if (!display.mode_active)
        fail(ILLEGAL_FUNCTION_CALL, FailSite::GraphicsMode);
}

void set_colours(int foreground, int background) {
    if (foreground < 0 || foreground > 15 || background < 0 || background > 63)
        fail(ILLEGAL_FUNCTION_CALL, FailSite::SetColours);
    display.palette[0] = static_cast<EgaColour>(background);
    display.foreground = static_cast<Attribute>(foreground);
}

void clear_canvas() {
    display.pixels.fill(0);
    reset_graphics_state();
}

HostPicture shown_picture() {
    HostPicture picture{display.pixels.data(), {}};
    for (int a = 0; a < 16; ++a)
        picture.rgb[a] = ega_rgb(display.palette[a]);
    return picture;
}
