#include <string>

#include "runtime/run_error.h"
#include "text/keyboard.h"
#include "text/parse_number.h"
#include "text/text_output.h"

// Minimal line editor: characters, Backspace at the end, Enter.
std::string edit_line() {
    std::string line;
    for (WaitKind kind = WaitKind::Input;; kind = WaitKind::Again) {
        KeyText key;
        while (!take_key(key))
            wait_for_key(kind);
        uint8_t code = static_cast<uint8_t>(key[0]);
        if (key.size() == 2 && key[1] == 0)
            report_failure(BREAK_KEY, FailSite::LineInput);
        if (key.size() == 2)
            continue;
        if (code == 13)
            return line;
        if (code == 3)
            report_failure(BREAK_KEY, FailSite::LineInput);
        if (code >= 32 && line.size() < 255) {
            line += static_cast<char>(code);
            put_char(code);
        }
    }
}

float input_number(std::string_view prompt) {
    for (;;) {
        for (char ch : prompt)
            put_char(static_cast<uint8_t>(ch));
        put_char('?');
        put_char(' ');
        std::string line = edit_line();
        new_line();
        ParseResult result = parse_number(line);
        if (result.outcome == ParseOutcome::Value)
            return result.value;
        new_line();
        if (result.outcome == ParseOutcome::Overflow)
            print_text("Overflow", PrintEnd::Newline);
        print_text("Redo from start", PrintEnd::Newline);
    }
}
