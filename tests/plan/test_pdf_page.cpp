// The one-page PDF writer: a file whose cross-reference table and lengths are exact to
// the byte, drawing in millimetres from the top left, and text in WinAnsiEncoding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "plan/writers/pdf_page.h"
#include "plan_test_plans.h"

namespace {

// A page with a bit of everything on it, brackets and a character WinAnsi lacks in its
// text, and a title that needs UTF-16.
std::string sample_file(const std::string& day) {
    PdfPage page = pdf_page(210, 297);
    pdf_fill_page(page, {0.1, 0.1, 0.2});
    pdf_path(page, {{10, 10}, {50, 10}, {50, 40}}, true, line_style(SheetLine::Cut), PDF_WHITE, 1.5);
    pdf_circle(page, {100, 100}, 20, line_style(SheetLine::Mark), PDF_BLACK);
    pdf_box(page, {10, 20, 100, 3}, PDF_BLACK);
    pdf_text(page, sheet_text({5, 5}, "(−5 mm)\nsecond", 4, true), PDF_BLACK);
    return pdf_bytes(page, {"Kite × 30 cm", "subject", "tessary-kite-plan 9.9", "tessary-kite-plan", day});
}

// The byte offset the cross-reference table gives object `n`.
size_t xref_offset(const std::string& file, size_t n) {
    const size_t table = file.find("\n0000000000 65535 f \n", file.rfind("\nxref\n"));
    return std::stoul(file.substr(table + 1 + 20 * n, 10));
}

} // namespace

TEST(PdfPage, CrossReferenceAndLengthsAreExactToTheByte) {
    const std::string file = sample_file("");
    ASSERT_EQ(file.rfind("%PDF-1.4\n", 0), 0u);
    for (size_t n = 1; n <= 7; ++n) {
        EXPECT_EQ(file.compare(xref_offset(file, n), std::to_string(n).size() + 7,
                               std::to_string(n) + " 0 obj\n"), 0) << "object " << n;
    }
    const size_t startxref = file.rfind("startxref\n");
    EXPECT_EQ(file.substr(std::stoul(file.substr(startxref + 10)), 5), "xref\n");
    // Each entry exactly 20 bytes, so that a reader may seek to entry n.
    EXPECT_NE(file.find("0 8\n0000000000 65535 f \n"), std::string::npos);
    const size_t length_at = file.find("/Length ") + 8;
    const size_t length = std::stoul(file.substr(length_at));
    const size_t stream = file.find("stream\n", length_at) + 7;
    EXPECT_EQ(file.substr(stream + length, 10), "endstream\n");
    EXPECT_TRUE(file.ends_with("%%EOF\n"));
}

TEST(PdfPage, TheUnitIsTheMillimetreFromTheTopLeft) {
    const std::string file = sample_file("");
    // 297 mm is 841.89 pt: y flipped to run down from the page's top.
    EXPECT_NE(file.find("/MediaBox [0 0 595.276 841.89]"), std::string::npos);
    EXPECT_NE(file.find("2.834646 0 0 -2.834646 0 841.89 cm\n"), std::string::npos);
    EXPECT_NE(file.find("10 20 100 3 re f\n"), std::string::npos);
    EXPECT_NE(file.find("0 0 210 297 re f\n"), std::string::npos);
}

TEST(PdfPage, LinesKeepTheirStyleDashOffsetAndClosing) {
    PdfPage page = pdf_page(100, 100);
    pdf_path(page, {{1, 2}, {3, 4}}, false, {0.5, {4, 2}, false}, {1, 0, 0}, 1.25);
    pdf_path(page, {{1, 2}, {3, 4}, {5, 2}}, true, {0.3, {}, true}, PDF_BLACK, 7);
    pdf_path(page, {{1, 2}}, false, {0.3, {}, true}, PDF_BLACK);
    EXPECT_EQ(page.content.substr(page.content.find('\n') + 1),
              "1 0 0 RG 0.5 w [4 2] 1.25 d 0 j 10 M 0 J\n1 2 m\n3 4 l\nS\n"
              // A solid line has no dash phase; the finished edge's corners are round.
              "0 0 0 RG 0.3 w [] 0 d 1 j 0 J\n1 2 m\n3 4 l\n5 2 l\nh S\n");
}

TEST(PdfPage, CircleIsFourQuartersThroughItsCompassPoints) {
    PdfPage page = pdf_page(100, 100);
    pdf_circle(page, {50, 40}, 10, line_style(SheetLine::Mark), PDF_BLACK);
    const std::string& c = page.content;
    EXPECT_EQ(count(c, " c\n"), 4u);
    EXPECT_NE(c.find("60 40 m\n60 45.523 55.523 50 50 50 c\n"), std::string::npos);
    EXPECT_NE(c.find(" 40 40 c\n"), std::string::npos);
    EXPECT_NE(c.find(" 50 30 c\n"), std::string::npos);
    EXPECT_NE(c.find(" 60 40 c\nh S\n"), std::string::npos);
}

TEST(PdfPage, TextStandsOnItsBaselineLineByLineAndUpright) {
    PdfPage page = pdf_page(100, 100);
    const SheetText text = sheet_text({5, 10}, "one\ntwo", 4, true);
    pdf_text(page, text, PDF_BLACK);
    EXPECT_NE(page.content.find("/F2 4 Tf\n"), std::string::npos);
    const double line = text.height / 2;
    char first[64], second[64];
    std::snprintf(first, sizeof first, "1 0 0 -1 5 %g Tm (one) Tj\n", std::round((10 + text.baseline) * 1000) / 1000);
    std::snprintf(second, sizeof second, "1 0 0 -1 5 %g Tm (two) Tj\n",
                  std::round((10 + text.baseline + line) * 1000) / 1000);
    EXPECT_NE(page.content.find(first), std::string::npos) << page.content;
    EXPECT_NE(page.content.find(second), std::string::npos) << page.content;
}

TEST(PdfPage, TurnedTextTurnsAboutItsPivot) {
    const struct {
        int turns;
        const char* matrix;
    } cases[] = {
        {1, "q 0 1 -1 0 20 30 cm\n"},   // clockwise: along the right margin, read downwards
        {-1, "q 0 -1 1 0 20 30 cm\n"},  // anticlockwise: read upwards
        {0, "q 1 0 0 1 20 30 cm\n"},    // moved only
    };
    for (const auto& c : cases) {
        PdfPage page = pdf_page(100, 100);
        pdf_text(page, sheet_text({0, 0}, "100 mm", 2.5), PDF_BLACK, {20, 30}, c.turns);
        EXPECT_NE(page.content.find(c.matrix), std::string::npos) << c.turns;
        EXPECT_TRUE(page.content.ends_with("ET\nQ\n")) << c.turns;
    }
}

TEST(PdfPage, TextIsWrittenInWinAnsiWithPlainFallbacks) {
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"30 cm", "30 cm"},
        {"−5", "-5"},               // minus sign
        {"⌀ 6 mm", "\xD8 6 mm"},    // diameter
        {"→ page 3", "-> page 3"},
        {"← ↑ ↓", "<- ^ v"},
        {"5′ 3″", "5' 3\""},
        {"2 × 3 °", "2 \xD7 3 \xB0"}, // Latin-1's own codes
        {"a–b—c…", "a\x96" "b\x97" "c\x85"}, // WinAnsi's codes from 0x80 to 0x9F
        {"‘q’ “q”", "\x91q\x92 \x93q\x94"},
        {"日本", "??"},            // no fallback
        {"a\xFF" "b", "a?b"},      // malformed UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(pdf_text_bytes(c.text), c.bytes) << c.text;
}

TEST(PdfPage, TextStringsEscapeTheirBrackets) {
    PdfPage page = pdf_page(100, 100);
    pdf_text(page, sheet_text({0, 0}, "(a) \\ b", 3), PDF_BLACK);
    EXPECT_NE(page.content.find("(\\(a\\) \\\\ b) Tj"), std::string::npos) << page.content;
}

TEST(PdfPage, InfoHasADateOnlyFromTheDayItIsGiven) {
    const std::string undated = sample_file("");
    EXPECT_EQ(undated.find("/CreationDate"), std::string::npos);
    EXPECT_NE(sample_file("2026-12-25").find("/CreationDate (D:20261225)"), std::string::npos);
    EXPECT_EQ(sample_file("25 December").find("/CreationDate"), std::string::npos);
    // "Kite × 30 cm" is not ASCII: written as UTF-16BE with its mark.
    EXPECT_NE(undated.find("/Title <FEFF004B00690074006500200"), std::string::npos);
    EXPECT_NE(undated.find("00D7"), std::string::npos);
    EXPECT_NE(undated.find("/Creator (tessary-kite-plan 9.9)"), std::string::npos);
    EXPECT_NE(undated.find("/ViewerPreferences << /PrintScaling /None /PickTrayByPDFSize true >>"),
              std::string::npos);
    EXPECT_EQ(undated, sample_file("")); // the same bytes every time
}

TEST(PdfPage, WalksASheetAndItsMarginsAsTheTilesDrawThem) {
    KiteSheet sheet;
    sheet.paths.push_back({SheetLine::Cut, {{0, 0}, {10, 0}, {10, 10}}, true});
    sheet.paths.push_back({SheetLine::Cut, {{20, 0}, {30, 0}}, false, 2.5}); // a run cut from a line
    sheet.circles.push_back({SheetLine::Mark, {5, 5}, 1.5});
    sheet.texts.push_back(sheet_text({1, 1}, "A", 6, true));
    PageMargins margins;
    add_calibration_bars(margins, 5, 50);
    PdfPage page = pdf_page(200, 100);
    pdf_sheet(page, sheet);
    pdf_margins(page, margins);
    const std::string& c = page.content;
    EXPECT_NE(c.find("[4 2] 0 d"), std::string::npos); // the cut line's dashes
    EXPECT_NE(c.find("[4 2] 2.5 d"), std::string::npos); // and the run's, where it starts in them
    EXPECT_EQ(count(c, " c\n"), 4u);
    EXPECT_NE(c.find("(A) Tj"), std::string::npos);
    EXPECT_NE(c.find("5 50 100 3 re f\n"), std::string::npos);   // the 100 mm bar
    EXPECT_NE(c.find("5 57 101.6 3 re f\n"), std::string::npos); // the 4 in bar
    EXPECT_NE(c.find("(4 in) Tj"), std::string::npos);
}

TEST(PdfPage, AFrameHoldsWhatIsDrawnInItAndEnds) {
    PdfPage page = pdf_page(100, 100);
    pdf_begin_frame(page, {30, 40}, 1);
    pdf_box(page, {0, 0, 5, 5}, PDF_BLACK);
    pdf_end_frame(page);
    pdf_box(page, {0, 0, 5, 5}, PDF_BLACK);
    const std::string drawn = page.content.substr(page.content.find('\n') + 1);
    EXPECT_EQ(drawn, "q 0 1 -1 0 30 40 cm\n0 0 0 rg 0 0 5 5 re f\nQ\n0 0 0 rg 0 0 5 5 re f\n");
}
