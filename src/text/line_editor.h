// The line editor of the width prompt: a line typed and edited at the text cursor.
#pragma once

#include <string>

// Lets the user type and edit one line at the text cursor; returns it when Enter is
// pressed. Ctrl+C or Ctrl+Break fail with "*Break*".
std::string edit_line();
