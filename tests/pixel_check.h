// Pixel tests on the display surface: expected pictures built from pixel lists or
// character rows, and comparisons that write the actual picture and a diff
// picture (wrong pixels in one loud colour) when they fail.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/surface.h"
#include "fixture.h"

using Picture = std::vector<Attribute>; // 640 x 350, row by row

// The screen's pixels as they are now.
Picture screen_copy();

// Puts a picture on the screen.
void show_picture(const Picture& picture);

// `base` (a cleared screen by default) with the listed pixels set to `attribute`.
Picture picture_with(const std::vector<ScreenPoint>& pixels, Attribute attribute,
                     Picture base = Picture(SCREEN_WIDTH * SCREEN_HEIGHT, 0));

// The pixels of the screen that hold `attribute`, row by row from the top left.
std::vector<ScreenPoint> pixels_holding(Attribute attribute);

// The smallest box holding every listed pixel: x_min, y_min, x_max, y_max.
ClipRect bounding_box(const std::vector<ScreenPoint>& pixels);

// Compares the screen with `expected`. On a mismatch writes NAME_actual.png and
// NAME_diff.png under the test output directory, prints their paths and fails with the
// number of wrong pixels and the first of them.
::testing::AssertionResult screen_matches(const std::string& name, const Picture& expected);

// Compares the region whose top left pixel is (x, y) with rows of characters: '.' is
// attribute 0, a hexadecimal digit its attribute. The rest of the screen is not checked.
::testing::AssertionResult region_matches(const std::string& name, int x, int y,
                                          const std::vector<std::string>& rows);

// The exit status of `body` run on a fresh screen with one key ready for the failure
// report's wait; -1 if it returns.
template <class Body> int failing_status(Body body) {
    fresh_screen();
    script_type("x");
    return exit_status_of(body);
}

// A pixel position from whole numbers.
inline ScreenPoint point(int x, int y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}
