#include "shared/quoted_text.h"

#include <cstdio>

#include "base/utf8.h"
#include "shared/code_page.h"

namespace {

// Characters beyond ASCII that a terminal does not show as themselves.
bool is_hidden_character(long c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// `byte` or `character` written as an escape: "\xHH" or "\uXXXX".
std::string escape(const char* format, long value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The escape of an ASCII byte, or the byte itself when it stands as it is.
std::string ascii_shown(unsigned char byte) {
    switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    default: break;
    }
    if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
    return escape("\\x%02lX", byte);
}

} // namespace

std::string quoted_text(std::string_view text) {
    std::string shown = "\"";
    for (size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        const size_t start = at;
        const long character = byte < 0x80 ? (++at, byte) : utf8_next(text, at);
        if (byte < 0x80)
            shown += ascii_shown(byte);
        else if (character < 0)
            shown += escape("\\x%02lX", byte);
        else if (is_hidden_character(character))
            shown += escape("\\u%04lX", character);
        else
            shown += text.substr(start, at - start);
    }
    return shown + "\"";
}

std::string shown_name(std::string_view name) {
    std::string quoted = quoted_text(name);
    return quoted.size() == name.size() + 2 ? std::string(name) : quoted;
}
