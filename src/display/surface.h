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

struct ScreenPoint {
    int16_t x, y;
};

struct DisplaySurface {
    std::array<Attribute, SCREEN_WIDTH * SCREEN_HEIGHT> pixels;
    std::array<EgaColour, 16> palette;
    Attribute foreground;
    ClipRect clip_rect;
    ScreenPoint last_point;
    bool mode_active;
};

// The one screen of the program.
extern DisplaySurface display;

// The colour an EGA colour number shows, as 0xRRGGBB: bits 0-2 add 0xAA to blue, green
// and red, bits 3-5 add 0x55.
uint32_t ega_rgb(EgaColour colour);

// Enters the 640 x 350 mode (the only one, number 9): default palette, foreground 15; the pixels are left for the caller to clear. Fails with "Illegal
// function call" for any other mode.
void enter_graphics_mode(int mode);

// Leaves the graphics mode; drawing fails until it is entered again.
void leave_graphics_mode();

// Palette entry 0 becomes `background`, text and drawing default to `foreground`.
// Fails with "Illegal function call" when either is out of range; no pixel changes.
void set_colours(int foreground, int background);

// Every pixel becomes 0 and the graphics state is reset. Palette and foreground stay.
void clear_canvas();

// Whole-screen clip, last point (320, 175).
void reset_graphics_state();

// Fails with "Illegal function call" unless the graphics mode is active.
void require_graphics_mode();

// Replaces the attribute of one pixel; the caller has clipped.
inline void put_pixel(int x, int y, Attribute attribute) {
    display.pixels[y * SCREEN_WIDTH + x] = attribute;
}

// The stored attribute of one pixel, never its colour; the caller has clipped.
inline Attribute get_pixel(int x, int y) { return display.pixels[y * SCREEN_WIDTH + x]; }

// An attribute argument as drawn: 16-255 are drawn as 15.
inline Attribute drawn_attribute(int attribute) {
    return attribute > 15 ? Attribute{15} : static_cast<Attribute>(attribute);
}

// The picture as shown: attributes and the displayed colour of each attribute.
HostPicture shown_picture();
