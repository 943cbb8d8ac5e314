#include <regex>
#include <set>
#include <string>

#include "fixture.h"
#include "frame_text.h"

struct EndCase {
    const char* keys;
    int status;
    const char* waits;
};

// A report ends after its one key with the failure's number (130 for the break keys);
// only E or e give status 0. An overflow typed at the prompt is no failure.
static const EndCase EndCases[] = {
    {"2E38{Enter}x",                 6,   "input report"},
    {"-2E38{Enter}x",                6,   "input report"},
    {"12{Ctrl+C}x",                  130, "input report"},
    {"12{Ctrl+Break}x",              130, "input report"},
    {"{Ctrl+C}x",                    130, "input report"},
    {"30{Enter}xE",                  0,   "input anykey choice"},
    {"30{Enter}{Ctrl+C}{Ctrl+Break}e", 0, "input anykey choice"},
    {"1e39{Enter}30{Enter}xe",       0,   "input input anykey choice"},
};

TEST(Failures, ExitStatusAndWaits) {
    for (const EndCase& c : EndCases) {
        std::string waits;
        EXPECT_EQ(run_program(c.keys, waits), c.status) << c.keys;
        EXPECT_EQ(waits, c.waits) << c.keys;
        EXPECT_FALSE(display.mode_active) << c.keys; // the start screen was given back
    }
}

TEST(Failures, OverflowReportOnRowsTwoAndFour) {
    std::string waits;
    ASSERT_EQ(run_program("2E38{Enter}x", waits), 6);
    const ScriptFrame& report = frame_at(1);
    EXPECT_EQ(report.kind, WaitKind::Report);
    EXPECT_TRUE(std::regex_match(frame_row_text(report, 2),
                                 std::regex("Overflow in module DRAVELOK at address "
                                            "[0-9A-F]{4}:[0-9A-F]{4} *")))
        << frame_row_text(report, 2);
    EXPECT_EQ(frame_row_text(report, 3), std::string(80, ' '));
    EXPECT_EQ(frame_row_text(report, 4).substr(0, 32), "Hit any key to return to system ");
}

TEST(Failures, BreakReportRightBehindTheTypedText) {
    for (const char* keys : {"12{Ctrl+C}x", "12{Ctrl+Break}x", "12{Left}{Left}{Ctrl+C}x"}) {
        std::string waits;
        ASSERT_EQ(run_program(keys, waits), 130) << keys;
        const ScriptFrame& report = frame_at(1);
        EXPECT_EQ(frame_row_text(report, 23).substr(0, 45),
                  "                    Width of Kite? 12*Break* ")
            << keys;
        // The red bar under the prompt row runs on behind the text.
        EXPECT_EQ(frame_row_text(report, 24).substr(0, 31), "Hit any key to return to system")
            << keys;
    }
}

// Keys typed ahead of the report are dropped: only a key typed at its wait ends it.
TEST(Failures, KeysTypedAheadOfTheReportAreDiscarded) {
    fresh_program();
    ASSERT_TRUE(script_type_ahead("12{Ctrl+C}abc{Enter}"));
    ASSERT_TRUE(script_type("x"));
    EXPECT_EQ(exit_status_of([] { run_kite_program(); }), 130);
    ASSERT_EQ(script_frames().size(), 1u);
    EXPECT_EQ(script_frames()[0].kind, WaitKind::Report);
    EXPECT_EQ(frame_row_text(script_frames()[0], 23).substr(35, 10), "12*Break* ");
}

// Every failing step is reported at an address of its own.
TEST(Failures, EachStepHasItsOwnAddress) {
    std::set<std::pair<int, int>> seen;
    for (int site = 0; site < FAIL_SITE_COUNT; ++site) {
        FailLocation where = fail_location(static_cast<FailSite>(site));
        EXPECT_NE(where.segment, 0) << "step " << site;
        EXPECT_TRUE(seen.insert({where.segment, where.offset}).second) << "step " << site;
    }
}

// The report closes with one pause, then drops every key waiting at its end, so that
// only a key typed after the pause ends the program.
TEST(Failures, ReportPausesOnceThenDropsWaitingKeys) {
    const std::pair<const char*, int> cases[] = {{"2E38{Enter}abc", 6}, {"12{Ctrl+C}abc", 130}};
    for (const auto& [ahead, status] : cases) {
        fresh_program();
        ASSERT_TRUE(script_type_ahead(ahead));
        ASSERT_TRUE(script_type("x"));
        EXPECT_EQ(exit_status_of([] { run_kite_program(); }), status) << ahead;
        EXPECT_EQ(script_pause_count(), 1) << ahead;
        ASSERT_EQ(script_frames().size(), 1u) << ahead; // the report waited for "x"
        EXPECT_EQ(script_frames()[0].kind, WaitKind::Report) << ahead;
    }
}
