#include <string>
#include <vector>

#include "fixture.h"

// The waits of a whole run of the program on the scripted keys; its status in `status`.
static std::string waits_of(const char* keys, int& status) {
    std::string waits;
    status = run_program(keys, waits);
    return waits;
}

struct FlowCase {
    const char* keys;
    const char* waits;
    int status; // -2: the keys ran out at a wait
    float width;
};

constexpr FlowCase FlowCases[] = {
    // One pass, ended by e or E: the start screen is given back with status 0.
    {"30{Enter}xe", "input anykey choice", 0, 30},
    {"30{Enter}xE", "input anykey choice", 0, 30},
    // The final choice drops every other key, extended ones and the break keys too.
    {"30{Enter}{F1}q{Up}{Ctrl+C}{Ctrl+Break}Xe", "input anykey choice", 0, 30},
    // Any key ends the any-key wait, an extended one as well.
    {"30{Enter}{F5}E", "input anykey choice", 0, 30},
    // R and r run the whole pass again with a new width.
    {"30{Enter}xr45{Enter}xR10{Enter} e",
     "input anykey choice input anykey choice input anykey choice", 0, 10},
    // Zero and the empty entry are asked for again.
    {"0{Enter}{Enter}30{Enter}xe", "input input input anykey choice", 0, 30},
    {"30{Enter}", "input anykey", -2, 30},
};

TEST(ProgramFlow, WaitsAndEndings) {
    for (const FlowCase& c : FlowCases) {
        int status = -1;
        EXPECT_EQ(waits_of(c.keys, status), c.waits) << c.keys;
        EXPECT_EQ(status, c.status) << c.keys;
        EXPECT_EQ(kite_dimensions.width, c.width) << c.keys;
        EXPECT_EQ(display.mode_active, c.status != 0) << c.keys; // the start screen is back
    }
    EXPECT_TRUE(last_key.empty()); // the last case never reached the final choice
}

TEST(ProgramFlow, FinalChoiceKeepsTheKeyThatDecided) {
    int status = -1;
    waits_of("30{Enter}x{F1}q{Up}e", status);
    EXPECT_EQ(last_key, "e");
}

TEST(ProgramFlow, RestartKeepsKeysTypedAhead) {
    fresh_program();
    // Everything typed at once: R is followed at once by the next width.
    ASSERT_TRUE(script_type_ahead("30{Enter}xR45{Enter}x"));
    ASSERT_TRUE(script_type("e"));
    EXPECT_EQ(exit_status_of([] { run_kite_program(); }), 0);
    EXPECT_EQ(kite_dimensions.width, 45.0f);
    ASSERT_EQ(script_frames().size(), 1u); // only the last choice had to wait
    EXPECT_EQ(script_frames()[0].kind, WaitKind::Choice);
}

TEST(ProgramFlow, SetUpGivesGreenBackgroundAndGreyText) {
    int status = -1;
    waits_of("30{Enter}xe", status);
    for (const ScriptFrame& frame : script_frames()) {
        EXPECT_EQ(frame.rgb[0], 0x00AA00u);
        EXPECT_EQ(frame.rgb[8], 0x555555u);
    }
}
