// The text layer's rows for the page, which shows them as text to screen readers.
#pragma once

// Hands the page the 25 rows of 80 characters (UTF-8, rows ended by '\n') and the text
// cursor's row, as they stand now.
void hand_text_rows();
