// web-page-constants FILE.js: writes the numbers that the page's scripts share with the
// web host (the modifier bits of a press, what web_key_down answers, the size of its
// fields) as a script, taken from the host's own headers, so that the page copies none
// by hand. Built for the build machine, not for the page; web_inline.py writes the
// script first into the page's.
#include <cstdio>

#include "web/web_keyboard.h"
#include "web/web_keys.h"

struct Constant {
    const char* name;
    int value;
};

constexpr Constant PAGE_CONSTANTS[] = {
    {"SHIFT", WEB_SHIFT},
    {"CTRL", WEB_CTRL},
    {"ALT", WEB_ALT},
    {"ALT_GRAPH", WEB_ALT_GRAPH},
    {"NUM_LOCK", WEB_NUM_LOCK},
    {"KEY_QUEUED", KEY_QUEUED},
    {"KEY_FULL_SCREEN", KEY_FULL_SCREEN},
    {"KEY_FIELD_SIZE", KEY_FIELD_SIZE},
};

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: web-page-constants FILE.js\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Written by web-page-constants (web_page_constants_main.cpp) from the web "
               "host's headers:\n// the numbers that the page and its host share.\n",
               out);
    std::fputs("const HOST = Object.freeze({\n", out);
    for (const Constant& constant : PAGE_CONSTANTS)
        std::fprintf(out, "  %s: %d,\n", constant.name, constant.value);
    std::fputs("});\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}
