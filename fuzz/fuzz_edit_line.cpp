// edit_line on random keys from a random start cell: the line stays within 255
// characters of codes 1-255, the cursor ends on a cell of the screen, and every pixel
// still holds an attribute 0-15 (subscripts are checked, so a write off the surface
// stops the run).
#include "fuzz_common.h"
#include "text/line_editor.h"

constexpr size_t MAX_KEYS = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    fresh_program();
    set_graphics_mode(9);
    set_colours(8, 2);
    locate(1 + data[0] % 24, 1 + data[1] % 80);
    std::vector<HostKey> keys = keys_of_bytes(data + 2, size - 2, false, MAX_KEYS);
    keys.push_back("\r");
    script_type_keys(keys);
    std::string line = edit_line();
    fuzz_check(line.size() <= 255, "the line is longer than 255 characters");
    fuzz_check(line.find('\0') == line.npos, "the line holds a code 0");
    fuzz_check(text_cursor.row >= 1 && text_cursor.row <= 25, "cursor row off the screen");
    fuzz_check(text_cursor.column >= 1 && text_cursor.column <= 80, "cursor column off the screen");
    check_screen();
    return 0;
}
