// The text layer read as text: each cell's code page 437 code as its Unicode character,
// an empty cell as a blank.
#include "web/web_text.h"

#include <string>

#include "shared/code_page.h"
#include "web/web_page.h"

static std::string row_text(const uint8_t* cells) {
    std::string cp437(HOST_TEXT_COLUMNS, ' ');
    for (int column = 0; column < HOST_TEXT_COLUMNS; ++column)
        if (cells[column] != 0)
            cp437[column] = static_cast<char>(cells[column]);
    return utf8_from_cp437(cp437);
}

void hand_text(const HostScreen& screen) {
    std::string rows;
    for (int row = 0; row < HOST_TEXT_ROWS; ++row)
        rows += row_text(screen.text_cells + row * HOST_TEXT_COLUMNS) + '\n';
    page_show_text(rows.c_str(), screen.accepted_width.has_value(),
                   screen.accepted_width.value_or(0.0f));
}
