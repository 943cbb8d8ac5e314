// The outline segment table and its one read cursor.
#include "screens/outline.h"

#include "display/draw.h"
#include "failure/run_error.h"
#include "screens/screen_style.h"

// clang-format off
// Declared extern in the header, so the constexpr definition keeps external linkage.
constexpr std::array<OutlineSegment, OUTLINE_ROWS> OutlineTable = {{
    //  x1,  y1,  x2,  y2
    // Run 1, the title screen's small kite in flight.
    {500, 199, 460, 209}, //  1 kite outline: top corner to left corner
    {460, 209, 500, 229}, //  2 kite outline: left corner to bottom corner
    {500, 229, 531, 211}, //  3 kite outline: bottom corner to right corner
    {531, 211, 501, 199}, //  4 kite outline: right corner back to the top, beside row 1's start
    {500, 229, 492, 238}, //  5 tail outline, left side: from the kite's bottom corner
    {492, 238, 504, 252}, //  6 tail outline, left side
    {504, 252, 503, 272}, //  7 tail outline, left side
    {503, 272, 490, 293}, //  8 tail outline, left side
    {490, 293, 494, 305}, //  9 tail outline, left side
    {494, 305, 499, 305}, // 10 tail outline: the tail's lower end
    {499, 305, 495, 294}, // 11 tail outline, right side, going back up
    {495, 294, 506, 275}, // 12 tail outline, right side
    {506, 275, 507, 264}, // 13 tail outline, right side
    {507, 264, 509, 253}, // 14 tail outline, right side
    {509, 253, 498, 239}, // 15 tail outline, right side
    {498, 239, 500, 229}, // 16 tail outline, right side: back to the kite's bottom corner
    {500, 203, 507, 209}, // 17 bridle: upper leg, to the bridle point
    {507, 209, 500, 214}, // 18 bridle: lower leg, from the bridle point
    {507, 209, 596, 301}, // 19 flying line: from the bridle point down to the right
    // Run 2, the dimension diagram's kite.
    {150, 101, 430, 101}, // 20 spar D-E
    {290,  61, 290, 211}, // 21 spine A-C
    {290,  61, 150, 101}, // 22 edge A-D
    {150, 101, 290, 211}, // 23 edge D-C
    {290, 211, 430, 101}, // 24 edge C-E
    {430, 101, 290,  61}, // 25 edge E-A
    // Run 3, the bridle screen's legs and top pointer.
    {290,  80, 330,  93}, // 26 upper bridle leg: upper side, from the spine to the bridle point
    {330,  93, 329,  95}, // 27 upper bridle leg: end at the bridle point
    {329,  95, 288,  82}, // 28 upper bridle leg: lower side, back towards the spine
    {288,  82, 290,  80}, // 29 upper bridle leg: end at the spine
    {325,  94, 291, 179}, // 30 lower bridle leg: left side, from under the bridle point to the spine
    {291, 179, 295, 179}, // 31 lower bridle leg: lower end
    {295, 179, 328,  95}, // 32 lower bridle leg: right side, back up to the bridle point
    {375,  49, 294,  76}, // 33 top pointer: upper side, from the top balloon to the upper attachment
    {294,  76, 296,  77}, // 34 top pointer: tip
    {296,  77, 377,  54}, // 35 top pointer: lower side, back to the top balloon
    // Run 4, the bridle screen's lower and apex pointers.
    {219, 204, 285, 180}, // 36 lower pointer: upper side, from the lower balloon to the lower attachment
    {285, 180, 225, 207}, // 37 lower pointer: lower side, back to the lower balloon
    {412, 125, 332,  95}, // 38 apex pointer: upper side, from the right balloon to the bridle point
    {332,  95, 408, 130}, // 39 apex pointer: lower side, back to the right balloon
    // Run 5, the bridle screen's kite: the six segments of run 2 again.
    {150, 101, 430, 101}, // 40 spar D-E
    {290,  61, 290, 211}, // 41 spine A-C
    {290,  61, 150, 101}, // 42 edge A-D
    {150, 101, 290, 211}, // 43 edge D-C
    {290, 211, 430, 101}, // 44 edge C-E
    {430, 101, 290,  61}, // 45 edge E-A
}};
// clang-format on

int outline_cursor = 1;

OutlineSegment next_segment() {
    // The program's five runs read exactly the 45 rows; reading on is a fault in it.
    if (outline_cursor < 1 || outline_cursor > OUTLINE_ROWS)
        fail(ILLEGAL_FUNCTION_CALL, FailSite::OutlineRead);
    return OutlineTable[outline_cursor++ - 1];
}

void reset_cursor() { outline_cursor = 1; }

void draw_outline_run(int count) {
    for (int i = 0; i < count; ++i) {
        OutlineSegment row = next_segment();
        draw_line(row.x1, row.y1, row.x2, row.y2, OUTLINE_ATTRIBUTE);
    }
}
