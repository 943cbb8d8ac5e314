/*
 * Gathers the evidence that drawing tests judge. A watch hook keeps the picture before and after
 * each flood fill, and a separate search works out which pixels that fill should have reached.
 * Areas built from ideal polygons and ellipses then bound the region from outside and inside, and
 * text helpers read rows back as code page 437. Several helpers borrow the one shared display, so
 * they copy it first and put it back before returning.
 */
#include "screen_check.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "display/draw.h"
#include "shared/code_page.h"

// Set only while record_fills runs its body. There is one slot, so recordings must not nest.
static std::vector<FillRecord>* recording = nullptr;

// Expects two calls for each fill: the first appends a record, the second completes the last one.
static void record_fill(int x, int y, int paint, int border, bool done) {
    if (!done)
        recording->push_back({x, y, paint, border, screen_copy(), {}});
    else
        recording->back().after = screen_copy();
}

std::vector<FillRecord> record_fills(const std::function<void()>& body) {
    std::vector<FillRecord> fills;
    recording = &fills;
    flood_fill_watch = record_fill;
    auto stop = [] {
        flood_fill_watch = nullptr;
        recording = nullptr;
    };
    try {
        body();
    } catch (...) {
        // The hook must go before the exception leaves, or later fills would write to a destroyed
        // vector.
        stop();
        throw;
    }
    stop();
    return fills;
}

std::vector<int> seed_region(const Picture& picture, int x, int y, Attribute border) {
    std::vector<int> region;
    std::vector<bool> seen(picture.size());
    std::deque<int> queue;
    auto visit = [&](int px, int py) {
        // Bounds come before the index: x = -1 on row 5 would give 3199, the last pixel of row 4.
        if (px < 0 || px >= SCREEN_WIDTH || py < 0 || py >= SCREEN_HEIGHT)
            return;
        int i = py * SCREEN_WIDTH + px;
        if (seen[i] || picture[i] == border)
            return;
        // Marked when queued, not when taken out, so no pixel enters the queue twice.
        seen[i] = true;
        queue.push_back(i);
    };
    visit(x, y);
    while (!queue.empty()) {
        int i = queue.front();
        queue.pop_front();
        region.push_back(i);
        int px = i % SCREEN_WIDTH, py = i / SCREEN_WIDTH;
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
    return region;
}

::testing::AssertionResult paints_its_region(const std::string& name, const FillRecord& fill) {
    Picture expected = fill.before;
    for (int i : seed_region(fill.before, fill.x, fill.y, 8))
        expected[i] = static_cast<Attribute>(fill.paint);
    Picture screen = screen_copy();
    // The comparison reads the display, so the recorded picture is shown for it and the current
    // one restored afterwards.
    show_picture(fill.after);
    ::testing::AssertionResult result = screen_matches(name, expected);
    show_picture(screen);
    return result;
}

// Distance from (px, py) to the segment a-b.
static double segment_distance(double px, double py, Vertex a, Vertex b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    // Position of the nearest point along a-b, clamped to the ends. From (0, 0) to (10, 0), point
    // (13, 4) gives 1.3, cut to 1, so the distance is 5. The ends must differ, or this divides by
    // zero.
    double t = ((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so either winding
// works. Horizontal edges fail the first test and never reach the division.
static bool polygon_holds(const std::vector<Vertex>& v, double px, double py) {
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].y > py) != (v[j].y > py) &&
            px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    return inside;
}

static double edge_distance(const std::vector<Vertex>& v, double px, double py) {
    double nearest = 1e9;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        nearest = std::min(nearest, segment_distance(px, py, v[j], v[i]));
    return nearest;
}

Area polygon_area(std::vector<Vertex> vertices, double slack) {
    return [vertices, slack](int x, int y) {
        return polygon_holds(vertices, x, y) || edge_distance(vertices, x, y) <= slack;
    };
}

Area polygon_core(std::vector<Vertex> vertices, double margin) {
    return [vertices, margin](int x, int y) {
        return polygon_holds(vertices, x, y) && edge_distance(vertices, x, y) >= margin;
    };
}

Area ellipse_area(double cx, double cy, double rx, double ry, double slack) {
    return [=](int x, int y) {
        // A negative slack shrinks the ellipse, but must stay smaller than both radii.
        double u = (x - cx) / (rx + slack), v = (y - cy) / (ry + slack);
        return u * u + v * v <= 1.0;
    };
}

::testing::AssertionResult region_within(const std::vector<int>& region, const Area& area) {
    for (int i : region)
        if (!area(i % SCREEN_WIDTH, i / SCREEN_WIDTH))
            return ::testing::AssertionFailure()
                   << "region of " << region.size() << " pixels reaches (" << i % SCREEN_WIDTH
                   << ", " << i / SCREEN_WIDTH << ") outside its area";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult region_covers(const std::vector<int>& region, const Picture& picture,
                                         const Area& core, Attribute border) {
    std::vector<bool> in_region(picture.size());
    for (int i : region)
        in_region[i] = true;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            int i = y * SCREEN_WIDTH + x;
            // Border pixels are excused, since lines may cross the core.
            if (core(x, y) && picture[i] != border && !in_region[i])
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") lies in the area but not in the region";
        }
    return ::testing::AssertionSuccess();
}

std::string text_at(int row, int column, int length) {
    // Columns count from 1. A length past the row's end gives a shorter string.
    return screen_row_text(row).substr(column - 1, length);
}

::testing::AssertionResult shows_text(int row, int column, const std::string& utf8) {
    // Converted first so that the length counts cells: "é" is two bytes in UTF-8 but one cell.
    std::string expected = cp437_from_utf8(utf8);
    std::string shown = text_at(row, column, static_cast<int>(expected.size()));
    if (shown == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ", column " << column << " shows \""
                                         << utf8_from_cp437(shown) << "\", not \"" << utf8
                                         << "\"";
}

std::string picture_row_text(const Picture& picture, int row) {
    Picture screen = screen_copy();
    show_picture(picture);
    std::string text = screen_row_text(row);
    show_picture(screen);
    return text;
}

std::string row_with(int column, const std::string& text) {
    std::string row(TEXT_COLUMNS, ' ');
    // Text running past the last column lengthens the row, so comparing it with a screen row
    // fails.
    row.replace(column - 1, text.size(), text);
    return row;
}

std::vector<int> ellipse_inside(int cx, int cy, float radius, float aspect) {
    Picture screen = screen_copy();
    // Cleared so that no other line can cut the region short.
    std::fill(display.pixels.begin(), display.pixels.end(), 0);
    draw_ellipse(cx, cy, radius, 8, aspect);
    std::vector<int> inside = seed_region(screen_copy(), cx, cy, 8);
    show_picture(screen);
    return inside;
}
