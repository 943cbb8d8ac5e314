// The text layer read as text: each cell's code page 437 code as its Unicode character,
// an empty cell as a blank.
#include "web/web_text.h"

#include <string>

#include "shared/code_page.h"
#include "text/text_cells.h"
#include "text/text_output.h"
#include "web/web_page.h"

static std::string row_text(int row) {
    std::string cp437(TEXT_COLUMNS, ' ');
    for (int column = 1; column <= TEXT_COLUMNS; ++column)
        if (const uint8_t code = text_cell(row, column); code != 0)
            cp437[column - 1] = static_cast<char>(code);
    return utf8_from_cp437(cp437);
}

void hand_text_rows() {
    std::string rows;
    for (int row = 1; row <= TEXT_ROWS; ++row)
        rows += row_text(row) + '\n';
    page_text_rows(rows.c_str(), text_cursor.row);
}
