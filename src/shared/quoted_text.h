// What the user typed (an argument, a key script, a file name, an environment
// variable's value) as the commands' messages show it: quoted, so that no byte of it
// acts on the terminal.
#pragma once

#include <string>
#include <string_view>

// `text` in double quotes, with `"` and `\` as \" and \\, a line break, tab and carriage
// return as \n, \t, \r, every other control byte and each byte that is not part of valid
// UTF-8 as \xHH, and the characters that move or hide text without showing (the C1
// controls U+0080-U+009F, the zero-width and direction marks U+200B-U+200F, U+2028-U+202E,
// U+2060-U+206F, U+FEFF) as \uXXXX. Every other character stands as it is (é, ü, £).
std::string quoted_text(std::string_view text);

// A name the user gave (a file's) as a report of what was done shows it: as it is when
// quoting would only add the quotes, else quoted as above.
std::string shown_name(std::string_view name);
