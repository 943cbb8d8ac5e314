#include <string>

#include "fixture.h"
#include "frame_text.h"
#include "host/host.h"
#include "text/keyboard.h"
#include "text/line_editor.h"
#include "text/line_input.h"

using EditLine = ScreenTest;

// Edits one line at row, column on the scripted keys (Enter added) and returns it.
static std::string edit_at(int row, int column, const std::string& keys) {
    locate(row, column);
    EXPECT_TRUE(script_type(keys + "{Enter}")) << keys;
    return edit_line();
}

static std::string row_text(int row, int column, size_t length) {
    return screen_row_text(row).substr(column - 1, length);
}

static void expect_cursor(int row, int column) {
    EXPECT_EQ(text_cursor.row, row);
    EXPECT_EQ(text_cursor.column, column);
}

struct EditCase {
    const char* keys;
    std::string line;   // as returned
    std::string screen; // row 5 from column 10: the line and the blanks behind it
    int column;         // the cursor's column after Enter
};

// Keys and the line they leave, on one row; "xxxxxxxx" stood on the row before.
static const EditCase EditCases[] = {
    {"12{Home}3",                     "32",        "32xxxxxx",  11},
    {"12{Home}{Ins}3",                "312",       "312xxxxx",  11},
    {"12{Home}{Ctrl+R}3",             "312",       "312xxxxx",  11},
    {"45{Home}{Backspace}",           "5",         "5 xxxxxx",  10},
    {"1234{Left}{Left}{Backspace}",   "134",       "134 xxxx",  11},
    {"{Backspace}{Del}7",             "7",         "7xxxxxxx",  11},
    {"1234{Home}{Del}",               "234",       "234 xxxx",  10},
    {"12{Del}",                       "12",        "12xxxxxx",  12},
    {"7{Right}8",                     "7 8",       "7 8xxxxx",  13},
    {"abc{Tab}d",                     "abc     d", "abc     d", 19},
    {"{Tab}",                         "        ",  "        ",  18},
    {"ab{Home}{Ins}{Tab}",            "        ab", "        ab", 18},
    {"1234{Esc}5",                    "5",         "5   xxxx",  11},
    {"1234{Ctrl+U}",                  "",          "    xxxx",  10},
    {"1234{Left}{Left}{Ctrl+E}",      "12",        "12  xxxx",  12},
    {"1234{Home}{Ctrl+End}",          "",          "    xxxx",  10},
    {"ab cd.ef{Ctrl+Left}X",          "ab cd.Xf",  "ab cd.Xf",  17},
    {"ab cd.ef{Ctrl+B}{Ctrl+B}X",     "ab Xd.ef",  "ab Xd.ef",  14},
    {"  ab{Ctrl+Left}{Ctrl+Left}X",   "X ab",      "X abxxxx",  11},
    {"ab cd{Home}{Ctrl+Right}X",      "ab Xd",     "ab Xdxxx",  14},
    {"ab cd{Home}{Ctrl+F}{Ctrl+F}X",  "ab cdX",    "ab cdXxx",  16},
    {"12{Ctrl+K}3{Ctrl+N}4",          "324",       "324xxxxx",  13},
    {"12\x1d\x1d" "3\x1c" "4",        "324",       "324xxxxx",  13}, // Ctrl+], Ctrl+backslash
    {"123{Home}{Right}",              "123",       "123xxxxx",  11}, // Enter in the middle
    {"{Ctrl+A}{Ctrl+D}{Ctrl+Z}",      "\x01\x04\x1a", "\x01\x04\x1axxxxx", 13},
    {"\xC3\xA9",                      "\x82",      "\x82xxxxxxx", 11}, // e acute, code 130
    // The keys that end insert mode before they act, and those that keep it.
    {"12{Left}{Ins}{Left}3",          "32",        "32xxxxxx",  11},
    {"12{Home}{Ins}{End}{Home}3",     "32",        "32xxxxxx",  11},
    {"12{Home}{Ins}{Ctrl+J}3",        "32",        "32xxxxxx",  11},
    {"{Ins}{Esc}1{Home}2",            "2",         "2xxxxxxx",  11},
    {"123{Home}{Ins}{Ctrl+E}1{Home}2", "2",        "2  xxxxx",  11},
    {"123{Left}{Ins}{Backspace}x",    "1x3",       "1x3xxxxx",  12},
    {"123{Home}{Ins}{Del}x",          "x23",       "x23xxxxx",  11},
    {"12{Home}{Ins}{Ctrl+T}3",        "312",       "312xxxxx",  11},
    {"12{Home}{Ins}{F1}3",            "312",       "312xxxxx",  11},
};

TEST_F(EditLine, KeysEditTheLineAndTheScreen) {
    for (const EditCase& c : EditCases) {
        fresh_screen();
        locate(5, 10);
        print_text("xxxxxxxx", PrintEnd::Stay);
        EXPECT_EQ(edit_at(5, 10, c.keys), c.line) << c.keys;
        EXPECT_EQ(row_text(5, 10, c.screen.size()), c.screen) << c.keys;
        expect_cursor(5, c.column);
        EXPECT_EQ(script_beep_count(), 0) << c.keys;
    }
}

TEST_F(EditLine, RefusedKeysBeepAndFunctionKeysAreSilent) {
    EXPECT_EQ(edit_at(5, 10, "1{Up}{Down}{PgUp}{PgDn}{Ctrl+Home}{Ctrl+PgDn}{Alt+X}{Ctrl+G}"
                             "{Ctrl+L}{Ctrl+2}\x1e\x1f"),
              "1");
    EXPECT_EQ(script_beep_count(), 12);
    fresh_screen();
    EXPECT_EQ(edit_at(5, 10, "{F1}{F5}{F10}{F11}{F12}2"), "2");
    EXPECT_EQ(script_beep_count(), 0);
    expect_cursor(5, 11);
}

TEST_F(EditLine, CtrlTTogglesTheKeyLabelsOnly) {
    EXPECT_EQ(edit_at(5, 10, "12{Ctrl+T}3"), "123");
    EXPECT_TRUE(key_labels_on);
    fresh_screen();
    edit_at(5, 10, "{Ctrl+T}{Ctrl+T}");
    EXPECT_FALSE(key_labels_on);
}

// A line that starts in column 75 wraps onto the next row; edits redraw across the wrap.
TEST_F(EditLine, LineWrapsAndIsEditedAcrossRows) {
    EXPECT_EQ(edit_at(10, 75, "0123456789{Home}{Right}{Right}{Ins}X"), "01X23456789");
    EXPECT_EQ(row_text(10, 75, 6), "01X234");
    EXPECT_EQ(row_text(11, 1, 6), "56789 ");
    expect_cursor(10, 78);

    fresh_screen();
    EXPECT_EQ(edit_at(10, 75, "0123456789{Home}{Del}{Del}"), "23456789");
    EXPECT_EQ(row_text(10, 75, 6), "234567");
    EXPECT_EQ(row_text(11, 1, 5), "89   ");
    expect_cursor(10, 75);

    // Stepping left from column 1 goes to column 80 of the row above.
    fresh_screen();
    EXPECT_EQ(edit_at(10, 75, "0123456789{Left}{Left}{Left}{Left}{Left}X"), "01234X6789");
    EXPECT_EQ(row_text(10, 80, 1), "X");
    expect_cursor(11, 1);
}

// The cursor never rests in column 81: reaching it writes a blank in the next cell.
TEST_F(EditLine, CursorWrapsAtOnceAfterColumnEighty) {
    locate(11, 1);
    print_text("##", PrintEnd::Stay);
    EXPECT_EQ(edit_at(10, 75, "012345"), "012345");
    expect_cursor(11, 1);
    EXPECT_EQ(row_text(11, 1, 2), " #");
}

// Typing past the end of the bottom row scrolls; the line's start moves up with it, so
// later edits neither scroll again nor lose the line. "mark" shows the scrolls.
struct BottomRowCase {
    const char* keys;
    std::string line;
    std::string row23; // from column 70
    std::string row24; // from column 1
    int row, column;   // the cursor after Enter
};

static const BottomRowCase BottomRowCases[] = {
    {"abcdefghijklmnopqrst{Home}{Ins}X",  "Xabcdefghijklmnopqrst", "Xabcdefghij", "klmnopqrst ", 23, 71},
    {"abcdefghijklmnopqrst{Home}{Del}{End}Z", "bcdefghijklmnopqrstZ", "bcdefghijkl", "mnopqrstZ ", 24, 10},
    {"abcdefghijklmnopqrst{Ctrl+Left}{Esc}", "",                 "           ", "          ", 23, 70},
};

TEST_F(EditLine, LongLineOnTheBottomRowScrollsOnce) {
    for (const BottomRowCase& c : BottomRowCases) {
        fresh_screen();
        locate(20, 1);
        print_text("mark", PrintEnd::Stay);
        EXPECT_EQ(edit_at(24, 70, c.keys), c.line) << c.keys;
        EXPECT_EQ(row_text(19, 1, 5), "mark ") << c.keys;
        EXPECT_EQ(row_text(23, 70, 11), c.row23) << c.keys;
        EXPECT_EQ(row_text(24, 1, c.row24.size()), c.row24) << c.keys;
        expect_cursor(c.row, c.column);
    }

    // Exactly to column 80 of the bottom row: the blank written behind it scrolls.
    fresh_screen();
    EXPECT_EQ(edit_at(24, 75, "123456{Home}{End}"), "123456");
    EXPECT_EQ(row_text(23, 75, 6), "123456");
    expect_cursor(24, 1);
}

TEST_F(EditLine, TheTwoHundredFiftySixthCharacterBeeps) {
    std::string full(255, '7');
    EXPECT_EQ(edit_at(1, 1, full + "8"), full);
    EXPECT_EQ(script_beep_count(), 1);
    EXPECT_EQ(row_text(4, 15, 2), "7 "); // 255 cells from row 1, column 1

    // Overwriting a full line is allowed; inserting, Right at the end and Tab are not.
    fresh_screen();
    EXPECT_EQ(edit_at(1, 1, full + "{Home}1{Ins}2{End}{Right}{Tab}"), "1" + full.substr(1));
    EXPECT_EQ(script_beep_count(), 3);
}

// Each pixel of the cell at row 5, column 10 as it was XOR attribute 8: the whole cell,
// or only the lower-half block's pixels.
static int cursor_pixels_in_frame(const ScriptFrame& frame, const std::vector<Attribute>& plain,
                                  bool insert) {
    const uint8_t* block = host_glyph(220);
    int wrong = 0;
    for (int gy = 0; gy < 14; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            int i = (4 * 14 + gy) * SCREEN_WIDTH + 9 * 8 + gx;
            bool marked = !insert || (block[gy] & (0x80 >> gx));
            wrong += frame.attributes[i] != (marked ? plain[i] ^ 8 : plain[i]);
        }
    return wrong;
}

TEST_F(EditLine, CursorIsShownOnlyWhileWaiting) {
    for (bool insert : {false, true}) {
        fresh_screen();
        display.pixels.fill(2); // graphics under the line
        locate(5, 10);
        print_text("AB", PrintEnd::Stay);
        std::vector<Attribute> plain(display.pixels.begin(), display.pixels.end());
        script_type_ahead(insert ? "{Ins}" : "");
        EXPECT_EQ(edit_at(5, 10, "A"), "A");
        ASSERT_EQ(script_frames().size(), 1u); // later waits of the line record nothing
        EXPECT_EQ(script_frames()[0].kind, WaitKind::Input);
        EXPECT_EQ(cursor_pixels_in_frame(script_frames()[0], plain, insert), 0) << insert;
        std::vector<Attribute> after(display.pixels.begin(), display.pixels.end());
        EXPECT_TRUE(after == plain) << insert; // no cursor left behind after Enter
    }
}

TEST_F(EditLine, BreakKeysReportRightBehindTheTypedText) {
    for (const char* keys : {"12{Ctrl+C}x", "12{Ctrl+Break}x", "12{Home}{Ins}{Ctrl+C}x"}) {
        fresh_screen();
        locate(5, 10);
        ASSERT_TRUE(script_type(keys));
        EXPECT_EQ(exit_status_of([] { edit_line(); }), 130) << keys;
        EXPECT_EQ(row_text(5, 10, 10), "12*Break* ") << keys;
        EXPECT_EQ(row_text(6, 1, 31), "Hit any key to return to system") << keys;
    }
}

TEST(PollKey, NeverWaitsAndGivesKeyTexts) {
    fresh_screen();
    EXPECT_EQ(poll_key(), "");
    ASSERT_TRUE(script_type_ahead("r{F1}{Ctrl+Break}{Ctrl+C}{Enter}"));
    EXPECT_EQ(poll_key(), "r");
    EXPECT_EQ(poll_key(), std::string("\0;", 2));
    EXPECT_EQ(poll_key(), ""); // Ctrl+Break is no key here
    EXPECT_EQ(poll_key(), "\x03");
    EXPECT_EQ(poll_key(), "\r");
    EXPECT_EQ(poll_key(), "");
    EXPECT_TRUE(script_frames().empty());
}

static const char* const WidthPrompt = "                    Width of Kite";
static const std::string PromptText = std::string(WidthPrompt) + "? ";

static std::string trimmed(std::string text) {
    return text.erase(text.find_last_not_of(' ') + 1);
}

using InputNumber = ScreenTest;

TEST_F(InputNumber, PromptQuestionMarkAndValue) {
    locate(23, 1);
    ASSERT_TRUE(script_type("-7.5{Enter}"));
    EXPECT_EQ(input_number(WidthPrompt), -7.5f);
    EXPECT_EQ(row_text(23, 1, 40), PromptText + "-7.5 ");
    expect_cursor(24, 1);
    ASSERT_EQ(script_frames().size(), 1u);

    fresh_screen();
    locate(23, 1);
    ASSERT_TRUE(script_type("{Enter}")); // an empty line is 0, without a message
    EXPECT_EQ(input_number(WidthPrompt), 0.0f);
    expect_cursor(24, 1);
}

// Column 1 of the row below the edit cursor at Enter, not below the end of the line.
TEST_F(InputNumber, ReturnsBelowTheRowOfTheEditCursor) {
    for (const char* end : {"{Home}", "{End}"}) {
        fresh_screen();
        locate(10, 1);
        ASSERT_TRUE(script_type("30" + std::string(48, ' ') + end + "{Enter}"));
        EXPECT_EQ(input_number(WidthPrompt), 30.0f);
        expect_cursor(std::string(end) == "{Home}" ? 11 : 12, 1);
    }
}

struct Refusal {
    const char* entry;
    const char* message; // before "Redo from start", or none
};

static const Refusal Refusals[] = {
    {"abc", nullptr},
    {"30,5", nullptr},
    {"30 cm", nullptr},
    {"1e39", "Overflow"},
    {"1.5%", "Type mismatch"},
};

// From row 23: one blank row, the message, "Redo from start", and the prompt again on
// row 24, the window scrolled two rows (three with a message).
TEST_F(InputNumber, RefusedEntryScrollsAndAsksAgain) {
    for (const Refusal& r : Refusals) {
        fresh_screen();
        locate(23, 1);
        ASSERT_TRUE(script_type(std::string(r.entry) + "{Enter}30{Enter}"));
        EXPECT_EQ(input_number(WidthPrompt), 30.0f) << r.entry;
        const ScriptFrame& again = frame_at(1);
        int typed_row = r.message ? 20 : 21;
        EXPECT_EQ(trimmed(frame_row_text(again, typed_row)), PromptText + r.entry) << r.entry;
        EXPECT_EQ(trimmed(frame_row_text(again, typed_row + 1)), "") << r.entry;
        if (r.message) {
            EXPECT_EQ(trimmed(frame_row_text(again, 22)), r.message);
        }
        EXPECT_EQ(trimmed(frame_row_text(again, 23)), "Redo from start") << r.entry;
        EXPECT_EQ(frame_row_text(again, 24).substr(0, 35), PromptText) << r.entry;
    }
}
