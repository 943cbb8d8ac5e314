// The font of every program: the console font's glyphs, read and patched at build time by
// font_header_main.cpp into a byte array, so that no program reads a font file.
#include "host/host.h"
#include "font_glyphs.h"

const uint8_t* host_glyph(uint8_t code) { return &FontGlyphs[code * HOST_GLYPH_ROWS]; }
