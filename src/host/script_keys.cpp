// The frames tool's key notation: literal characters and key names in braces.
#include <array>
#include <string>

#include "host/script_host.h"
#include "text/code_page.h"
#include "text/key_codes.h"

// Turns a typed script into the key values a keyboard would give, appending them in order to the
// caller's list. The parser walks the text once: a name in braces is looked up as a whole, and
// anything else is decoded from UTF-8 and mapped to a code page 437 byte. A bad name stops the
// parse with a message.
struct NamedKey {
    const char* name;
    HostKey key;
};

// Every name but the lettered and numbered families, which are worked out below.
static const std::array<NamedKey, 22> NamedKeys = {{
    {"Enter", "\r"},
    {"Esc", "\x1b"},
    {"Tab", "\t"},
    {"Backspace", "\b"},
    {"Del", scan_key(SCAN_DEL)},
    {"Ins", scan_key(SCAN_INS)},
    {"Home", scan_key(SCAN_HOME)},
    {"End", scan_key(SCAN_END)},
    {"Left", scan_key(SCAN_LEFT)},
    {"Right", scan_key(SCAN_RIGHT)},
    {"Up", scan_key(SCAN_UP)},
    {"Down", scan_key(SCAN_DOWN)},
    {"PgUp", scan_key(SCAN_PGUP)},
    {"PgDn", scan_key(SCAN_PGDN)},
    {"Ctrl+Left", scan_key(SCAN_CTRL_LEFT)},
    {"Ctrl+Right", scan_key(SCAN_CTRL_RIGHT)},
    {"Ctrl+End", scan_key(SCAN_CTRL_END)},
    {"Ctrl+Home", scan_key(SCAN_CTRL_HOME)},
    {"Ctrl+PgDn", scan_key(SCAN_CTRL_PGDN)},
    {"Ctrl+Break", ctrl_break_key()},
    {"Ctrl+2", scan_key(SCAN_CTRL_2)},
    {"Ctrl+PgUp", scan_key(SCAN_CTRL_PGUP)},
}};

// {F1}-{F12}, {Ctrl+A}-{Ctrl+Z}, {Alt+A}-{Alt+Z}, then the table.
static bool named_key(const std::string& name, HostKey& key) {
    // Digits alone must follow the F, so {F} falls through to the table, while {F0} and {F13} are
    // refused here.
    if (name.size() >= 2 && name[0] == 'F' && name.find_first_not_of("0123456789", 1) == name.npos) {
        int n = std::stoi(name.substr(1));
        if (n < 1 || n > 12)
            return false;
        key = scan_key(function_key_scan(n, 0));
        return true;
    }
    // {Ctrl+2} also has six characters; the letter test lets it pass on to the table.
    if (name.size() == 6 && name[5] >= 'A' && name[5] <= 'Z') {
        int letter = name[5] - 'A';
        if (name.starts_with("Ctrl+")) {
            // Control codes count from 1: C is letter 2 and gives code 3.
            key = HostKey(1, static_cast<char>(letter + 1));
            return true;
        }
    }
    if (name.size() == 5 && name.starts_with("Alt+") && name[4] >= 'A' && name[4] <= 'Z') {
        key = scan_key(AltLetterScan[name[4] - 'A']);
        return true;
    }
    for (const NamedKey& k : NamedKeys)
        if (name == k.name) {
            key = k.key;
            return true;
        }
    return false;
}

// Decodes one UTF-8 character at `i`, advancing past it.
static char32_t next_utf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask drops the length bits of the lead byte. For C3 A9, extra is 1, C3 & 1F leaves 3,
    // and 3 << 6 | 29 gives E9.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    ++i;
    // The size test ends a sequence cut off by the end of the text.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

// On failure, `out` keeps the keys parsed before the bad name; `error` may be null.
bool script_parse_keys(std::string_view keys, std::vector<HostKey>& out, std::string* error) {
    for (size_t i = 0; i < keys.size();) {
        // Tested before names, or the second brace would be read as the start of a name.
        if (keys[i] == '{' && i + 1 < keys.size() && keys[i + 1] == '{') {
            out.push_back("{");
            i += 2;
            continue;
        }
        if (keys[i] == '{') {
            size_t close = keys.find('}', i);
            std::string name(keys.substr(i + 1, close == keys.npos ? keys.npos : close - i - 1));
            HostKey key;
            if (close == keys.npos || !named_key(name, key)) {
                if (error)
                    *error = "unknown key name {" + name + "}";
                return false;
            }
            out.push_back(key);
            i = close + 1;
            continue;
        }
        int code = cp437_of_unicode(next_utf8(keys, i));
        // A negative code means no key: the character is skipped without an error.
        if (code >= 0)
            out.push_back(HostKey(1, static_cast<char>(code)));
    }
    return true;
}
