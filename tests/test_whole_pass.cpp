// Whole passes as the user sees them: the width typed at the prompt, the numbers on
// the diagram and on the bridle screen, read back from the frames of the waits.
#include <cstring>
#include <string>

#include "fixture.h"
#include "frame_text.h"

// Runs the program once for each table row with scripted keys, then compares pieces of the
// captured frames with that row's strings. The expected string sets how many columns are cut out,
// so its sign place and trailing blank are checked too.
struct PassNumbers {
    const char* typed;
    const char *ab, *bc, *width, *ac, *tail, *offset;
};

// Each number as printed: sign place, digits, trailing blank.
constexpr PassNumbers Passes[] = {
    {"30", " 6 ", " 15 ", " 30 ", " 21 ", " 96 ", " 3 "},
    {"906", " 201 ", " 502 ", " 906 ", " 703 ", " 2899 ", " 100.5 "},
    {"-30", "-7 ", "-18 ", "-30 ", "-25 ", "-97 ", "-3.5 "},
    {"30.5", " 6 ", " 15 ", " 30.5 ", " 21 ", " 97 ", " 3 "},
};

// Rows and columns count from 1 as on the screen, so column 54 is index 53 of the row's text.
static std::string at(const ScriptFrame& frame, int row, int column, size_t length) {
    return frame_row_text(frame, row).substr(column - 1, length);
}

static std::string cat(const char* a, const char* b) { return std::string(a) + b; }

TEST(WholePass, NumbersOnTheScreensForTypicalWidths) {
    for (const PassNumbers& p : Passes) {
        SCOPED_TRACE(p.typed);
        fresh_program();
        // Enter ends the width entry, x answers the wait at the diagram and e ends the run at the
        // bridle screen: three waits, three frames.
        ASSERT_TRUE(script_type(std::string(p.typed) + "{Enter}xe"));
        ASSERT_EQ(exit_status_of([] { run_kite_program(); }), 0);
        ASSERT_EQ(script_frames().size(), 3u);
        const ScriptFrame &diagram = frame_at(1), &bridle = frame_at(2);
        // The label takes 8 columns; for width 30, " 6 " adds 3, so columns 54-64 are compared.
        EXPECT_EQ(at(diagram, 15, 54, 8 + strlen(p.ab)), cat("A - B = ", p.ab));
        EXPECT_EQ(at(diagram, 16, 54, 8 + strlen(p.bc)), cat("B - C = ", p.bc));
        EXPECT_EQ(at(diagram, 17, 54, 8 + strlen(p.width)), cat("D - E = ", p.width));
        EXPECT_EQ(at(diagram, 19, 49, 15 + strlen(p.ac)), cat("Spine  A - C = ", p.ac));
        EXPECT_EQ(at(diagram, 20, 49, 15 + strlen(p.width)), cat("Spare  D - E = ", p.width));
        // 15 columns of label, the number, then 10 for the ending. The inner string lives until
        // the comparison is done, which keeps its c_str() valid.
        EXPECT_EQ(at(diagram, 21, 9, 15 + strlen(p.bc) + 10),
                  cat(cat("Port centre is ", p.bc).c_str(), " from  'A'"));
        EXPECT_EQ(at(diagram, 22, 9, 22 + strlen(p.ab)), cat("Diameter of Port is : ", p.ab));
        EXPECT_EQ(at(diagram, 23, 9, 15 + strlen(p.tail)), cat("Tail length is ", p.tail));
        // The same offset must appear at two places on the bridle screen.
        EXPECT_EQ(at(bridle, 4, 49, strlen(p.offset)), p.offset);
        EXPECT_EQ(at(bridle, 16, 24, strlen(p.offset)), p.offset);
        EXPECT_EQ(at(bridle, 10, 53, strlen(p.ab)), p.ab);
        EXPECT_EQ(at(bridle, 23, 20, 39), " Enter ( R ) for re-run or ( E ) to End");
    }
}
