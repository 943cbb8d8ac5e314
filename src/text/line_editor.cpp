// edit_line: a switch on the key over the LineEditor state.
#include "failure/run_error.h"
#include "text/edit_keys.h"
#include "text/keyboard.h"
#include "text/line_editor.h"
#include "text/line_screen.h"
#include "text/screen_mode.h"
#include "text/text_output.h"

static int length_of(const LineEditor& e) { return static_cast<int>(e.line.size()); }

// The next key; while none is waiting the cursor is shown, and removed again as soon as
// a key arrives. Only the first wait of the line is an Input wait.
static HostKey next_key(const LineEditor& e, WaitKind& kind) {
    HostKey key;
    while (!host_take_key(key)) {
        toggle_edit_cursor(e.insert);
        wait_for_key(kind);
        toggle_edit_cursor(e.insert);
        kind = WaitKind::Again;
    }
    return key;
}

// Overwrites the character under the cursor, or inserts it in insert mode and at the
// end of the line; a line that would grow beyond the limit beeps and takes nothing.
static bool type_character(LineEditor& e, uint8_t code) {
    int at = e.position;
    bool grows = e.insert || at == length_of(e);
    if (grows && length_of(e) == LINE_LIMIT) {
        beep();
        return false;
    }
    if (grows)
        e.line.insert(e.line.begin() + at, static_cast<char>(code));
    else
        e.line[at] = static_cast<char>(code);
    ++e.position;
    redraw_line(e, at, e.insert ? length_of(e) : at + 1, 0);
    return true;
}

static void delete_at(LineEditor& e, int at) {
    e.line.erase(at, 1);
    e.position = at;
    redraw_line(e, at, length_of(e), 1);
}

static void backspace(LineEditor& e) {
    if (e.line.empty())
        return;
    delete_at(e, e.position == 0 ? 0 : e.position - 1);
}

static void erase_from(LineEditor& e, int at) {
    int freed = length_of(e) - at;
    e.line.resize(at);
    e.position = at;
    redraw_line(e, at, at, freed);
}

// Blanks up to the next multiple of 8 of the edit position, at least one.
static void tab(LineEditor& e) {
    do {
        if (!type_character(e, ' '))
            return;
    } while (e.position % 8 != 0);
}

static void move_to(LineEditor& e, int position) {
    e.position = position;
    show_position(e);
}

static bool word_character(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// The start of the nearest word that begins before the edit position, else the start.
static int word_left(const LineEditor& e) {
    int i = e.position;
    while (i > 0 && !word_character(e.line[i - 1]))
        --i;
    while (i > 0 && word_character(e.line[i - 1]))
        --i;
    return i;
}

// The start of the next word, else the end of the line.
static int word_right(const LineEditor& e) {
    int i = e.position;
    while (i < length_of(e) && word_character(e.line[i]))
        ++i;
    while (i < length_of(e) && !word_character(e.line[i]))
        ++i;
    return i;
}

// The break keys: the report goes right behind the typed text.
[[noreturn]] static void break_line(LineEditor& e) {
    move_to(e, length_of(e));
    fail(BREAK_KEY, FailSite::LineInput);
}

// Applies one key; true when the line is finished.
static bool apply_key(LineEditor& e, const HostKey& key) {
    EditKey action = edit_key_of(key);
    if (ends_insert(action))
        e.insert = false;
    switch (action) {
    case EditKey::Type: type_character(e, static_cast<uint8_t>(key[0])); break;
    case EditKey::Finish: return true;
    case EditKey::Backspace: backspace(e); break;
    case EditKey::Delete:
        if (e.position < length_of(e))
            delete_at(e, e.position);
        break;
    case EditKey::Tab: tab(e); break;
    case EditKey::Left:
        if (e.position > 0)
            move_to(e, e.position - 1);
        break;
    case EditKey::Right:
        if (e.position < length_of(e))
            move_to(e, e.position + 1);
        else
            type_character(e, ' ');
        break;
    case EditKey::WordLeft: move_to(e, word_left(e)); break;
    case EditKey::WordRight: move_to(e, word_right(e)); break;
    case EditKey::Home: move_to(e, 0); break;
    case EditKey::End: move_to(e, length_of(e)); break;
    case EditKey::EraseToEnd: erase_from(e, e.position); break;
    case EditKey::EraseLine: erase_from(e, 0); break;
    case EditKey::ToggleInsert: e.insert = !e.insert; break;
    case EditKey::ToggleLabels: toggle_key_labels(); break;
    case EditKey::Break: break_line(e);
    case EditKey::Nothing:
    case EditKey::Ignore: break;
    case EditKey::Refuse: beep(); break;
    }
    return false;
}

std::string edit_line() {
    LineEditor e = start_line();
    WaitKind kind = WaitKind::Input;
    while (!apply_key(e, next_key(e, kind))) {
    }
    return e.line;
}
