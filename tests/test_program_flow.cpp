#include <string>
#include <vector>

#include "fixture.h"

// Runs the whole program on the scripted keys and gives the waits it made, in order.
static std::string waits_of(const char* keys, int& status) {
    fresh_screen();
    display = DisplaySurface{}; // the program starts before the mode is entered
    EXPECT_TRUE(script_type(keys));
    status = exit_status_of([] { run_kite_program(); });
    std::string waits;
    for (const ScriptFrame& frame : script_frames())
        waits += std::string(waits.empty() ? "" : " ") + wait_kind_name(frame.kind);
    return waits;
}

TEST(ProgramFlow, OnePassEndsOnEWithStatusZero) {
    const char* ends[] = {"30{Enter}xe", "30{Enter}xE"};
    for (const char* keys : ends) {
        int status = 0;
        EXPECT_EQ(waits_of(keys, status), "input anykey choice") << keys;
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(display.mode_active); // the start screen was given back
    }
}

TEST(ProgramFlow, FinalChoiceIgnoresEveryOtherKey) {
    int status = -1;
    EXPECT_EQ(waits_of("30{Enter}{F1}q{Up}{Ctrl+C}{Ctrl+Break}Xe", status),
              "input anykey choice");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(last_key == "e");
}

TEST(ProgramFlow, AnyKeyWaitTakesExtendedKeys) {
    int status = -1;
    EXPECT_EQ(waits_of("30{Enter}{F5}E", status), "input anykey choice");
    EXPECT_EQ(status, 0);
}

TEST(ProgramFlow, RestartRunsTheWholePassAgain) {
    int status = -1;
    EXPECT_EQ(waits_of("30{Enter}xr45{Enter}xR10{Enter} e", status),
              "input anykey choice input anykey choice input anykey choice");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kite_dimensions.width, 10.0f);
}

TEST(ProgramFlow, ZeroWidthIsAskedForAgain) {
    int status = -1;
    EXPECT_EQ(waits_of("0{Enter}{Enter}30{Enter}xe", status),
              "input input input anykey choice");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kite_dimensions.width, 30.0f);
}

TEST(ProgramFlow, KeysRunningOutLeavesTheProgramWaiting) {
    int status = 0;
    EXPECT_EQ(waits_of("30{Enter}", status), "input anykey");
    EXPECT_EQ(status, -2);
}

TEST(ProgramFlow, RestartKeepsKeysTypedAhead) {
    fresh_screen();
    display = DisplaySurface{};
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
