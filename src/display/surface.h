// The display surface: 640 x 350 attributes, the 16-entry palette and the small
// graphics state that the drawing operations share.
#pragma once

#include <array>
#include <cstdint>

#include "host/host.h"

using Attribute = uint8_t; // 0-15, stored per pixel
using EgaColour = uint8_t; // 0-63, six EGA colour bits

constexpr int SCREEN_WIDTH = PICTURE_WIDTH;
constexpr int SCREEN_HEIGHT = PICTURE_HEIGHT;

struct ClipRect {
    int x_min, y_min, x_max, y_max;
};

// Where the screen ends: columns 0-639, rows 0-349. Every drawing operation sets pixels
// inside it only, by on_screen or by clipping to it.
constexpr ClipRect SCREEN_AREA{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};

// Whether (x, y) is a pixel of the screen.
constexpr bool on_screen(int x, int y) {
    return x >= SCREEN_AREA.x_min && x <= SCREEN_AREA.x_max && y >= SCREEN_AREA.y_min &&
           y <= SCREEN_AREA.y_max;
}

struct ScreenPoint {
    int16_t x, y;
};

struct DisplaySurface {
    std::array<Attribute, SCREEN_WIDTH * SCREEN_HEIGHT> pixels;
    std::array<EgaColour, 16> palette;
    Attribute foreground;
    ScreenPoint last_point;
    bool mode_active;
};

// The one screen of the program.
extern DisplaySurface display;

// The colour an EGA colour number shows, as 0xRRGGBB: bits 0-2 add 0xAA to blue, green
// and red, bits 3-5 add 0x55.
uint32_t ega_rgb(EgaColour colour);

// Enters the 640 x 350 mode (the only one, number 9): default palette, foreground 15;
// the pixels are left for the caller to clear. Fails with "Illegal function call" for
// any other mode.
void enter_graphics_mode(int mode);

// Leaves the graphics mode; drawing fails until it is entered again.
void leave_graphics_mode();

// Palette entry 0 becomes `background`, text and drawing default to `foreground`.
// Fails with "Illegal function call" when either is out of range; no pixel changes.
void set_colours(int foreground, int background);

// Every pixel becomes 0 and the graphics state is reset. Palette and foreground stay.
void clear_canvas();

// The last point becomes the centre of the screen, (320, 175).
void reset_graphics_state();

// Fails with "Illegal function call" unless the graphics mode is active.
void require_graphics_mode();

// Replaces the attribute of one pixel, which the caller has made sure is on_screen.
inline void put_pixel(int x, int y, Attribute attribute) {
    display.pixels[y * SCREEN_WIDTH + x] = attribute;
}

// The stored attribute of one pixel, never its colour; the pixel is on_screen.
inline Attribute get_pixel(int x, int y) { return display.pixels[y * SCREEN_WIDTH + x]; }

// The picture as shown: attributes and the displayed colour of each attribute.
HostPicture shown_picture();
