// input_number: the prompt, one edited line, and "Redo from start" until it is a number.
#include <array>

#include "text/line_editor.h"
#include "text/line_input.h"
#include "numbers/parse_number.h"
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

static void refuse(ParseOutcome outcome) {
    new_line();
    for (const RefusalMessage& message : RefusalMessages)
        if (message.outcome == outcome) {
            put_text(message.text);
            new_line();
        }
    put_text("Redo from start");
    new_line();
}

float input_number(std::string_view prompt) {
    for (;;) {
        put_text(prompt);
        put_text("? ");
        std::string line = edit_line();
        new_line();
        ParseResult result = parse_number(line);
        if (result.outcome == ParseOutcome::Value)
            return result.value;
        refuse(result.outcome);
    }
}
