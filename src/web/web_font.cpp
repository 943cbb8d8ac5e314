// The font of the page: the console font's glyphs, read and patched at build time by
// web_font_header_main.cpp into a byte array, so that the page reads no file.
#include "host/host.h"
#include "web_font_glyphs.h"

const uint8_t* host_glyph(uint8_t code) { return &WebFontGlyphs[code * HOST_GLYPH_ROWS]; }
