#include "plan/writers/pdf_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/utf8.h"

namespace {

constexpr double POINTS_PER_MM = 72 / 25.4;
// The Bézier quarter nearest a circle's quarter: its control points this far along the
// tangents, in radii.
constexpr double QUARTER = 0.5522847498307936;

// A number as the content writes it: to 1/1000 (a micrometre where the unit is the
// millimetre), no trailing zeros, no "-0".
std::string number(double value, int decimals = 3) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    if (written.find('.') != std::string::npos) {
        while (written.back() == '0') written.pop_back();
        if (written.back() == '.') written.pop_back();
    }
    return written == "-0" ? "0" : written;
}

std::string point(PlanPoint p) { return number(p.x) + " " + number(p.y); }

std::string colour_text(PdfColour c) {
    return number(c.red) + " " + number(c.green) + " " + number(c.blue);
}

// The stroke's state: colour, width, dashes from their offset, corners and ends.
std::string stroke_state(const LineStyle& style, PdfColour colour, double dash_offset) {
    std::string state = colour_text(colour) + " RG " + number(style.width) + " w [";
    for (size_t i = 0; i < style.dashes.size(); ++i) {
        state += (i > 0 ? " " : "") + number(style.dashes[i]);
    }
    state += "] " + number(style.dashes.empty() ? 0 : dash_offset) + " d ";
    // Round corners (the finished edge's) end half a line beyond the corner, whatever
    // its angle; other corners are mitred up to ten widths, as the tiles draw them.
    return state + (style.round_joins ? "1 j" : "0 j 10 M") + " 0 J\n";
}

// The characters WinAnsiEncoding places between 0x80 and 0x9F, by their codes.
struct WinAnsiCode {
    long character;
    unsigned char code;
};
constexpr WinAnsiCode WIN_ANSI_HIGH[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
    {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
    {0x017E, 0x9E}, {0x0178, 0x9F},
};

// What the plan's text holds that WinAnsiEncoding lacks, written plainly.
struct Fallback {
    long character;
    const char* written;
};
constexpr Fallback FALLBACKS[] = {
    {0x2212, "-"},    // − minus
    {0x2300, "\xD8"}, // ⌀ diameter, as Ø
    {0x2192, "->"},   // →
    {0x2190, "<-"},   // ←
    {0x2191, "^"},    // ↑
    {0x2193, "v"},    // ↓
    {0x2032, "'"},    // ′ prime (feet)
    {0x2033, "\""},   // ″ double prime (inches)
    {0x2248, "~"},    // ≈
    {0x2264, "<="},   // ≤
    {0x2265, ">="},   // ≥
};

std::string win_ansi(long character) {
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) {
        return std::string(1, static_cast<char>(character));
    }
    for (const WinAnsiCode& c : WIN_ANSI_HIGH) {
        if (c.character == character) return std::string(1, static_cast<char>(c.code));
    }
    for (const Fallback& f : FALLBACKS) {
        if (f.character == character) return f.written;
    }
    return "?";
}

// A string as a PDF literal: its brackets and backslashes escaped.
std::string literal(const std::string& bytes) {
    std::string written = "(";
    for (const char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') written += '\\';
        written += c;
    }
    return written + ")";
}

void add_lines(PdfPage& page, const std::vector<PlanPoint>& points, bool closed) {
    page.content += point(points[0]) + " m\n";
    for (size_t i = 1; i < points.size(); ++i) page.content += point(points[i]) + " l\n";
    page.content += closed ? "h S\n" : "S\n";
}

} // namespace

std::string pdf_text_bytes(const std::string& text) {
    std::string bytes;
    for (size_t at = 0; at < text.size();) {
        const long character = utf8_next(text, at);
        bytes += character == '\t' ? " " : win_ansi(character);
    }
    return bytes;
}

PdfPage pdf_page(double width_mm, double height_mm) {
    // The page's unit the millimetre, y down from its top left.
    const std::string scale = number(POINTS_PER_MM, 6);
    return {width_mm, height_mm,
            scale + " 0 0 -" + scale + " 0 " + number(height_mm * POINTS_PER_MM) + " cm\n"};
}

void pdf_fill_page(PdfPage& page, PdfColour colour) {
    pdf_box(page, {0, 0, page.width, page.height}, colour);
}

void pdf_path(PdfPage& page, const std::vector<PlanPoint>& points, bool closed,
              const LineStyle& style, PdfColour colour, double dash_offset) {
    if (points.size() < 2) return;
    page.content += stroke_state(style, colour, dash_offset);
    add_lines(page, points, closed);
}

void pdf_circle(PdfPage& page, PlanPoint c, double r, const LineStyle& style, PdfColour colour,
                double dash_offset) {
    page.content += stroke_state(style, colour, dash_offset);
    const double k = QUARTER * r;
    // From the right, clockwise on the page (y down): below, left, above, and back.
    page.content += point({c.x + r, c.y}) + " m\n";
    const PlanPoint quarters[4][3] = {
        {{c.x + r, c.y + k}, {c.x + k, c.y + r}, {c.x, c.y + r}},
        {{c.x - k, c.y + r}, {c.x - r, c.y + k}, {c.x - r, c.y}},
        {{c.x - r, c.y - k}, {c.x - k, c.y - r}, {c.x, c.y - r}},
        {{c.x + k, c.y - r}, {c.x + r, c.y - k}, {c.x + r, c.y}},
    };
    for (const auto& q : quarters) {
        page.content += point(q[0]) + " " + point(q[1]) + " " + point(q[2]) + " c\n";
    }
    page.content += "h S\n";
}

void pdf_box(PdfPage& page, const PlanBox& box, PdfColour colour) {
    page.content += colour_text(colour) + " rg " + number(box.x) + " " + number(box.y) + " " +
                    number(box.width) + " " + number(box.height) + " re f\n";
}

void pdf_begin_frame(PdfPage& page, PlanPoint origin, int turns) {
    // A quarter turn clockwise on the page, whose y runs down: (x, y) to (-y, x).
    const int t = ((turns % 4) + 4) % 4;
    const int cosine[4] = {1, 0, -1, 0}, sine[4] = {0, 1, 0, -1};
    page.content += "q " + std::to_string(cosine[t]) + " " + std::to_string(sine[t]) + " " +
                    std::to_string(-sine[t]) + " " + std::to_string(cosine[t]) + " " +
                    point(origin) + " cm\n";
}

void pdf_end_frame(PdfPage& page) { page.content += "Q\n"; }

void pdf_text(PdfPage& page, const SheetText& text, PdfColour colour, PlanPoint pivot, int turns) {
    const bool turned = turns != 0 || pivot.x != 0 || pivot.y != 0;
    if (turned) pdf_begin_frame(page, pivot, turns);
    const double line_height = text.height / double(1 + std::count(text.text.begin(), text.text.end(), '\n'));
    page.content += "BT " + colour_text(colour) + " rg /" + (text.bold ? "F2 " : "F1 ") +
                    number(text.size) + " Tf\n";
    double baseline = text.at.y + text.baseline;
    for (size_t start = 0; start <= text.text.size();) {
        size_t end = text.text.find('\n', start);
        if (end == std::string::npos) end = text.text.size();
        // The glyphs upright again in the page's y-down frame.
        page.content += "1 0 0 -1 " + number(text.at.x) + " " + number(baseline) + " Tm " +
                        literal(pdf_text_bytes(text.text.substr(start, end - start))) + " Tj\n";
        baseline += line_height;
        start = end + 1;
    }
    page.content += "ET\n";
    if (turned) pdf_end_frame(page);
}

namespace {

// Each path stroked as its kind is drawn, its dashes from where it starts in them.
void pdf_paths(PdfPage& page, const std::vector<SheetPath>& paths, PdfColour colour) {
    for (const SheetPath& path : paths) {
        pdf_path(page, path.points, path.closed, line_style(path.kind), colour, path.dash_offset);
    }
}

} // namespace

void pdf_sheet(PdfPage& page, const KiteSheet& sheet, PdfColour colour) {
    pdf_paths(page, sheet.paths, colour);
    for (const SheetCircle& c : sheet.circles) {
        pdf_circle(page, c.centre, c.radius, line_style(c.kind), colour);
    }
    for (const SheetText& text : sheet.texts) pdf_text(page, text, colour);
}

void pdf_margins(PdfPage& page, const PageMargins& margins, PdfColour colour) {
    pdf_paths(page, margins.paths, colour);
    for (const PlanBox& box : margins.solids) pdf_box(page, box, colour);
    for (const PageText& t : margins.texts) pdf_text(page, t.text, colour, t.pivot, t.turns);
}

namespace {

// A text string of the info dictionary: a literal when it is printable ASCII, else
// UTF-16BE with its byte-order mark, in hexadecimal.
std::string info_string(const std::string& text) {
    bool plain = true;
    for (const char c : text) plain = plain && c >= 0x20 && c < 0x7F;
    if (plain) return literal(text);
    std::string hex = "<FEFF";
    char unit[24];
    for (size_t at = 0; at < text.size();) {
        long c = utf8_next(text, at);
        if (c < 0) c = 0xFFFD;
        if (c >= 0x10000) {
            c -= 0x10000;
            std::snprintf(unit, sizeof unit, "%04lX", 0xD800 + (c >> 10));
            hex += unit;
            c = 0xDC00 + (c & 0x3FF);
        }
        std::snprintf(unit, sizeof unit, "%04lX", c);
        hex += unit;
    }
    return hex + ">";
}

// "D:20261225" from "2026-12-25"; empty for anything else.
std::string pdf_date(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return "";
    const std::string digits = day.substr(0, 4) + day.substr(5, 2) + day.substr(8, 2);
    for (const char c : digits) {
        if (c < '0' || c > '9') return "";
    }
    return "D:" + digits;
}

std::string info_dictionary(const PdfInfo& info) {
    std::string d = "<< /Title " + info_string(info.title) + " /Subject " +
                    info_string(info.subject) + " /Creator " + info_string(info.creator) +
                    " /Producer " + info_string(info.producer);
    const std::string date = pdf_date(info.day);
    if (!date.empty()) d += " /CreationDate (" + date + ")";
    return d + " >>";
}

} // namespace

std::string pdf_bytes(const PdfPage& page, const PdfInfo& info) {
    const std::string width = number(page.width * POINTS_PER_MM);
    const std::string height = number(page.height * POINTS_PER_MM);
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /ViewerPreferences << /PrintScaling /None "
        "/PickTrayByPDFSize true >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + " " + height +
            "] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> /Contents 6 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        "<< /Length " + std::to_string(page.content.size()) + " >>\nstream\n" + page.content +
            "endstream",
        info_dictionary(info),
    };
    // The second line's bytes above 127 mark the file as binary for programs that ask.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = file.size();
    file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (const size_t offset : offsets) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    return file + "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R /Info 7 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}
