// The title screen: the small kite in flight, the credits, the banner and the notice.
#include <array>
#include <string_view>

#include "display/draw.h"
#include "screens/outline.h"
#include "screens/screen_style.h"
#include "screens/screens.h"
#include "shared/code_page.h"
#include "text/text_output.h"

// clang-format off
constexpr std::array<std::string_view, 4> TitleCredits = {
    "               The 'Tessary' kite design featured here is the work of",
    "               its original designer, and its plans and building notes",
    "               were first published in the designer's book of kites,",
    "               from which these measures come.",
};

// "Tessary" in columns 2-46 and "Kite" in columns 51-75, text rows 7-11: single-line
// letters, but for the stems of the T (columns 2-4) and of the K (columns 51-53), which
// are closed boxes, so that their insides can be filled.
constexpr std::array<std::string_view, 5> TitleBanner = {
    " ┬─┬──────┐                                       ┬─┬   ┌──",
    " │ │                                              │ │ ┌─┘",
    " │ │  ┌───┐  ┌────  ┌────  ────┐  ┬───┐  ┬   ┬    │ ├┬┘    ┬  ─┬─     ┌───┐",
    " │ │  ├──    └───┐  └───┐  ┌──┐│  │      └─┬─┘    │ │└┐    │   │      ├──",
    " ┴─┴  └────  ────┘  ────┘  └──┴┴  ┴      ──┘      ┴─┴ └──  ┴   └──    └────",
};

// Two TABs and a blank put each box line in column 18; the fourth line has 17 blanks.
constexpr std::array<std::string_view, 9> TitleNotice = {
    "\t\t ┬────────────────────────────────────┐",
    "\t\t │     Tessary KITE DESIGN SPEC       │",
    "\t\t │   TAIL AND BRIDLE LENGTHS GIVEN    │",
    "                 │   ARE ONLY STARTING POINTS.        │",
    "\t\t │   TRY THEM FIRST THEN ADJUST AS    │",
    "\t\t │   NEEDED. DON'T BE AFRAID TO       │",
    "\t\t │   EXPERIMENT. OUTPUT WILL BE IN    │",
    "\t\t │   SAME UNIT OF MEASURE AS INPUT.   │",
    "\t\t └────────────────────────────────────┘",
};
// clang-format on

constexpr std::string_view TITLE_AUTHOR = "Program By the Tessary Kite authors";

static void print_lines(const auto& lines) {
    for (std::string_view line : lines)
        print_text(cp437_from_utf8(line), PrintEnd::Newline);
}

void draw_title_screen() {
    draw_outline_run(19);
    draw_ellipse(500, 218, 4, OUTLINE_ATTRIBUTE, ASPECT_0_9);
    flood_fill(496, 209, LIGHT_RED, OUTLINE_ATTRIBUTE); // the sail, around the port
    flood_fill(496, 237, YELLOW, OUTLINE_ATTRIBUTE);    // the tail
    print_lines(TitleCredits);
    locate(6, 28);
    print_text(TITLE_AUTHOR, PrintEnd::Newline);
    print_lines(TitleBanner);
    // The banner is printed before these fills: its glyphs are their borders.
    flood_fill(22, 121, YELLOW, OUTLINE_ATTRIBUTE);  // the T's stem
    flood_fill(410, 121, YELLOW, OUTLINE_ATTRIBUTE); // the K's stem
    print_text("", PrintEnd::Newline);
    print_lines(TitleNotice);
}
