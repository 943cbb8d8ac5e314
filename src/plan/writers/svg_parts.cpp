/*
 * Builds SVG fragments as strings, with no state kept between calls. svg_text and svg_box send
 * their coordinates and sizes through mm; svg_text also escapes its words, while svg_box pastes
 * its attributes unchanged.
 */
#include "plan/writers/svg_parts.h"

#include <algorithm>
#include <cstdio>

// A coordinate to 1/1000 mm.
std::string mm(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    // A finite value has three decimals here, so stripping zeros stops at the point: "100.000"
    // becomes "100." and then "100". -0.0004 ends as "-0", hence the last test.
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

std::string svg_grey(double level) {
    // Adding 0.5 rounds to the nearest shade: level 0.5 gives 128, hex 80.
    const int shade = static_cast<int>(level * 255 + 0.5);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", shade, shade, shade);
    return text;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// A label as SVG text, a line of text to a tspan, each at its baseline.
std::string svg_text(const SheetText& t, PlanPoint at) {
    const size_t lines = 1 + static_cast<size_t>(std::count(t.text.begin(), t.text.end(), '\n'));
    const double line_height = t.height / static_cast<double>(lines);
    std::string out = "<text font-size=\"" + mm(t.size) + "\"" +
                      (t.bold ? " font-weight=\"bold\"" : "") + ">";
    size_t start = 0;
    for (size_t line = 0; line < lines; ++line) {
        // On the last line find returns npos, which min turns into the text's end.
        const size_t end = std::min(t.text.find('\n', start), t.text.size());
        out += "<tspan x=\"" + mm(t.at.x + at.x) + "\" y=\"" +
               mm(t.at.y + at.y + t.baseline + line_height * static_cast<double>(line)) + "\">" +
               escaped(t.text.substr(start, end - start)) + "</tspan>";
        start = end + 1;
    }
    return out + "</text>\n";
}

// A box, with these attributes.
std::string svg_box(const PlanBox& box, const std::string& attributes) {
    // The attributes directly follow a closing quote, so they must start with a space.
    return "<rect x=\"" + mm(box.x) + "\" y=\"" + mm(box.y) + "\" width=\"" + mm(box.width) +
           "\" height=\"" + mm(box.height) + "\"" + attributes + "/>\n";
}
