// input_number: the prompt, one edited line, and "Redo from start" until it is a number.
#include <array>

#include "text/keyboard.h"
#include "text/parse_number.h"
#include "text/text_output.h"

struct RefusalMessage {
    ParseOutcome outcome;
    const char* text;
};

// The run-time errors of the parse, shown before "Redo from start".
constexpr std::array<RefusalMessage, 2> RefusalMessages = {{
    {ParseOutcome::Overflow,     "Overflow"},
    {ParseOutcome::TypeMismatch, "Type mismatch"},
}};

// Character by character: the prompt and the messages are not moved to a new row to fit.
static void write_text(std::string_view text) {
    for (char ch : text)
        put_char(static_cast<uint8_t>(ch));
}

static void refuse(ParseOutcome outcome) {
    new_line();
    for (const RefusalMessage& message : RefusalMessages)
        if (message.outcome == outcome) {
            write_text(message.text);
            new_line();
        }
    write_text("Redo from start");
    new_line();
}

float input_number(std::string_view prompt) {
    for (;;) {
        write_text(prompt);
        write_text("? ");
        std::string line = edit_line();
        new_line();
        ParseResult result = parse_number(line);
        if (result.outcome == ParseOutcome::Value)
            return result.value;
        refuse(result.outcome);
    }
}
