// The frames tool's key notation: literal characters (UTF-8, each one of code page 437)
// and keys named in braces as the PC key table names them, alone or after one of
// Shift+, Ctrl+ and Alt+: {Enter}, {F1}, {Shift+Tab}, {Ctrl+C}, {Alt+X}. "{{" is a brace.
// A refusal says what is wrong and at which byte of the script it stands.
#include <cstdio>
#include <string>

#include "base/utf8.h"
#include "scripted/script_host.h"
#include "shared/code_page.h"
#include "shared/pc_keys.h"
#include "shared/quoted_text.h"

struct Modifier {
    const char* prefix;
    PcColumn column;
};

constexpr Modifier Modifiers[] = {
    {"Shift+", PcColumn::Shift},
    {"Ctrl+", PcColumn::Ctrl},
    {"Alt+", PcColumn::Alt},
};

// The key a name in braces stands for, the brace at byte `at`; false with the reason in
// `error`. {Space} and {Shift+Space} type a blank, as the space bar does; {Break} alone,
// like the Pause key, gives no key, so `key` stays empty.
static bool named_key(std::string_view name, size_t at, HostKey& key, std::string& error) {
    const std::string where = quoted_text("{" + std::string(name) + "}") + " at byte " +
                              std::to_string(at);
    PcColumn column = PcColumn::Plain;
    std::string_view base = name;
    for (const Modifier& m : Modifiers)
        if (name.starts_with(m.prefix)) {
            column = m.column;
            base = name.substr(std::string_view(m.prefix).size());
        }
    const PcKey* pc = pc_key_named(base);
    if (pc == nullptr) {
        error = "unknown key name " + where;
        return false;
    }
    const bool typing = column == PcColumn::Plain || column == PcColumn::Shift;
    key = typing && base == "Space" ? " " : pc_key_text_in(pc, column);
    if (key.empty() && !(column == PcColumn::Plain && base == "Break")) {
        error = where + " is no key of the PC keyboard";
        if (base.size() == 1)
            error += "; type its character instead";
        return false;
    }
    return true;
}

// The code page 437 code of the UTF-8 character at `at` (valid UTF-8, as the whole
// script is), moving past it; false with the reason in `error` for a character the code
// page does not have.
static bool literal_key(std::string_view keys, size_t& at, HostKey& key, std::string& error) {
    const size_t start = at;
    const long character = utf8_next(keys, at);
    const int code = cp437_of_unicode(static_cast<char32_t>(character));
    if (code < 0) {
        char unicode[24];
        std::snprintf(unicode, sizeof unicode, "U+%04lX", character);
        error = quoted_text(keys.substr(start, at - start)) + " (" + unicode + ") at byte " +
                std::to_string(start) + " is not in code page 437";
        return false;
    }
    key = HostKey(1, static_cast<char>(code));
    return true;
}

// The byte at which `keys` stops being valid UTF-8, or npos when it is valid throughout:
// a malformed byte is refused as that wherever it stands, in a key's name as well.
static size_t first_invalid_utf8(std::string_view keys) {
    for (size_t at = 0; at < keys.size();) {
        const size_t start = at;
        if (utf8_next(keys, at) < 0) return start;
    }
    return keys.npos;
}

bool script_parse_keys(std::string_view keys, std::vector<HostKey>& out, std::string* error) {
    std::string reason;
    if (const size_t invalid = first_invalid_utf8(keys); invalid != keys.npos)
        reason = "invalid UTF-8 at byte " + std::to_string(invalid);
    for (size_t i = 0; reason.empty() && i < keys.size();) {
        HostKey key;
        if (keys.substr(i, 2) == "{{") {
            key = "{";
            i += 2;
        } else if (keys[i] == '{') {
            const size_t close = keys.find('}', i);
            if (close == keys.npos) {
                reason = "the key name at byte " + std::to_string(i) + " has no closing }";
                break;
            }
            if (!named_key(keys.substr(i + 1, close - i - 1), i, key, reason))
                break;
            i = close + 1;
            if (key.empty())
                continue;
        } else if (!literal_key(keys, i, key, reason)) {
            break;
        }
        out.push_back(key);
    }
    if (error)
        *error = reason;
    return reason.empty();
}
