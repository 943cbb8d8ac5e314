// Checks shared by the tests of the three screens: every flood fill recorded with the
// picture it started from and the one it left, the 4-connected region of its seed found
// independently, the shapes a region must stay inside, and texts read back by position.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kite/dimensions.h"
#include "screens/outline.h"
#include "pixel_check.h"

struct FillRecord {
    int x, y, paint, border;
    Picture before, after;
};

// Runs `body` and gives every flood fill it made, in order.
std::vector<FillRecord> record_fills(const std::function<void()>& body);

// Draws a result screen for `width` as a pass reaches it, the outline cursor standing
// at `first_row`, and gives its fills.
template <class Screen>
std::vector<FillRecord> draw_result_screen(Screen screen, float width, int first_row) {
    KiteDimensions dimensions = compute_dimensions(width).dimensions;
    outline_cursor = first_row;
    return record_fills([&] { screen(dimensions); });
}

// The pixels (y * 640 + x) reachable from the seed through 4-neighbours that do not hold
// `border`, found by a plain breadth-first search; empty when the seed holds `border`.
std::vector<int> seed_region(const Picture& picture, int x, int y, Attribute border);

// The fill left exactly `before` with its seed's region, taking only attribute 8 as
// border, in the paint: nothing more, nothing less. Names the pictures on failure.
::testing::AssertionResult paints_its_region(const std::string& name, const FillRecord& fill);

// Where a region may lie: true for a pixel inside the described area.
using Area = std::function<bool(int x, int y)>;

struct Vertex {
    double x, y;
};

// Inside the polygon, or no further than `slack` pixels outside its edges (the drawn
// lines stray up to about half a pixel from the ideal ones).
Area polygon_area(std::vector<Vertex> vertices, double slack = 1.0);

// At least `margin` pixels inside the polygon.
Area polygon_core(std::vector<Vertex> vertices, double margin);

// Inside the ellipse (x - cx)^2 / rx^2 + (y - cy)^2 / ry^2 <= 1, radii widened by `slack`.
Area ellipse_area(double cx, double cy, double rx, double ry, double slack = 1.0);

// Every region pixel lies in `area`; names the first that does not.
::testing::AssertionResult region_within(const std::vector<int>& region, const Area& area);

// Every pixel of `core` that does not hold `border` in `picture` is in the region.
::testing::AssertionResult region_covers(const std::vector<int>& region, const Picture& picture,
                                         const Area& core, Attribute border = 8);

// The text of `length` cells from row, column, read from the screen as screen_row_text
// does; the text's characters given as UTF-8 are compared as code page 437.
std::string text_at(int row, int column, int length);
::testing::AssertionResult shows_text(int row, int column, const std::string& utf8);

// Row `row` read from a picture rather than the screen.
std::string picture_row_text(const Picture& picture, int row);

// A row of 80 cells as screen_row_text gives it: blanks, with `text` from `column` on.
std::string row_with(int column, const std::string& text);

// The inside of the ellipse outline draw_ellipse gives, drawn alone in attribute 8: the
// region of its centre. The screen is left as it was.
std::vector<int> ellipse_inside(int cx, int cy, float radius, float aspect);
