// font-header FILE.h: writes the console font's 256 glyphs of 14 rows, as shared/font.cpp
// reads and patches them, as a C++ header that every program is built with
// (built_in_font.cpp), so that none reads the font at run time and the page's build needs
// neither the font files nor zlib. Built for the build machine, not for the page.
#include <cstdio>
#include <string>

#include "shared/font.h"
#include "host/host.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: font-header FILE.h\n", stderr);
        return 2;
    }
    std::string error;
    if (!load_font(error)) {
        std::fprintf(stderr, "font-header: %s\n", error.c_str());
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by font-header from %s.\n#pragma once\n\n", CONSOLE_FONT_DIR);
    std::fprintf(out, "#include <cstdint>\n\n");
    std::fprintf(out, "inline constexpr uint8_t FontGlyphs[256 * %d] = {\n", HOST_GLYPH_ROWS);
    for (int code = 0; code < 256; ++code) {
        const uint8_t* glyph = loaded_glyph(static_cast<uint8_t>(code));
        std::fputs("   ", out);
        for (int row = 0; row < HOST_GLYPH_ROWS; ++row)
            std::fprintf(out, " 0x%02X,", glyph[row]);
        std::fprintf(out, " // %d\n", code);
    }
    std::fputs("};\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}
