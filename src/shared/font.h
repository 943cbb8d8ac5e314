// The 8 x 14 code page 437 font, read from the console fonts of Debian's console-data.
// Only the build reads them: font-header (font_header_main.cpp) writes the glyphs as the
// header that built_in_font.cpp gives every program, so no program reads a font file.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* CONSOLE_FONT_DIR = "/usr/share/consolefonts";

// Loads the font from CONSOLE_FONT_DIR. On failure `error` is one line naming the file,
// what is wrong with it (the system's reason when it cannot be opened or read) and the
// package that provides it, and the font stays unloaded.
bool load_font(std::string& error);

// Loads the font from two PSF1 files: `main_path` holds the 256 glyphs in code page 437
// order but for 0x9B, 0x9D and 0xAF, which come from glyphs 0xBD, 0xBE and 0xAF of
// `patch_path`. Both gzip-compressed or plain, each checked: a regular file (a FIFO, a
// directory or a device is refused without being read), PSF1 header, 256 glyphs of
// height 14, the full size.
bool load_font_files(const std::string& main_path, const std::string& patch_path,
                     std::string& error);

// The 14 rows of the glyph of `code` as the font was last loaded, top row first (all 0
// before a font is loaded).
const uint8_t* loaded_glyph(uint8_t code);
