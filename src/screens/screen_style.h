// The attributes and ellipse aspects that the three screens draw with.
#pragma once

#include "base/bit_cast.h"

// The outlines and all text, the foreground every screen starts with, and the border
// of every fill.
constexpr int OUTLINE_ATTRIBUTE = 8;

// The EGA colour that attribute 0, the background, shows on every screen: green.
constexpr int BACKGROUND_COLOUR = 2;

// Attributes by the colour they show in the default palette.
constexpr int RED = 4; // the underline of the width's prompt
constexpr int LIGHT_CYAN = 11;
constexpr int LIGHT_RED = 12;
constexpr int LIGHT_MAGENTA = 13;
constexpr int YELLOW = 14;

// The aspects as the program stores them: the single-precision bit patterns, each a
// little above its decimal value; 0.5 is exact.
constexpr float ASPECT_0_9 = bit_cast<float>(0x3F666668u); // 0.90000010
constexpr float ASPECT_0_7 = bit_cast<float>(0x3F333335u); // 0.70000011
constexpr float ASPECT_0_6 = bit_cast<float>(0x3F19999Au); // 0.60000002
constexpr float ASPECT_0_5 = 0.5f;
