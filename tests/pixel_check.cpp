/*
 * Builds, reads and compares whole-screen pictures for tests that draw on the shared display
 * surface. A picture is a flat array in row order, so pixel (x, y) sits at y * SCREEN_WIDTH + x. A
 * region check turns its character rows into a full expected picture and hands it to the
 * whole-screen comparison. That comparison reads the live display, so drawing must be finished
 * first, and it writes picture files only when some pixel differs.
 */
#include "pixel_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "frames/frames_png.h"
#include "scripted/script_host.h"

// Diff picture colours: a matching cleared pixel, a matching drawn pixel, a wrong one.
constexpr uint8_t DIFF_SAME_BLANK = 0;
constexpr uint8_t DIFF_SAME_DRAWN = 1;
constexpr uint8_t DIFF_WRONG = 2;
// Indexed by the DIFF_ values above; the entries not listed are zero, which is black.
constexpr std::array<uint32_t, 16> DiffColours = {0x000000, 0x606060, 0xFF00FF};

constexpr int WRONG_PIXELS_LISTED = 5;

Picture screen_copy() { return Picture(display.pixels.begin(), display.pixels.end()); }

void show_picture(const Picture& picture) {
    // Copies as many pixels as the picture holds, with no size check, so it must not be larger
    // than the display.
    std::copy(picture.begin(), picture.end(), display.pixels.begin());
}

// The base is taken by value, so the caller's picture stays unchanged. Points must lie on the
// screen, as the index is not checked.
Picture picture_with(const std::vector<ScreenPoint>& pixels, Attribute attribute, Picture base) {
    for (ScreenPoint p : pixels)
        base[p.y * SCREEN_WIDTH + p.x] = attribute;
    return base;
}

std::vector<ScreenPoint> pixels_holding(Attribute attribute) {
    std::vector<ScreenPoint> found;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (get_pixel(x, y) == attribute)
                found.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return found;
}

ClipRect bounding_box(const std::vector<ScreenPoint>& pixels) {
    // Starts inside out so that the first point sets all four sides. An empty list returns this
    // box, with its minimums above its maximums.
    ClipRect box{SCREEN_WIDTH, SCREEN_HEIGHT, -1, -1};
    for (ScreenPoint p : pixels) {
        box.x_min = std::min<int>(box.x_min, p.x);
        box.y_min = std::min<int>(box.y_min, p.y);
        box.x_max = std::max<int>(box.x_max, p.x);
        box.y_max = std::max<int>(box.y_max, p.y);
    }
    return box;
}

// Writes NAME_actual.png and NAME_diff.png and returns their paths for the message.
static std::string write_failure_pictures(const std::string& name, const Picture& expected) {
    std::filesystem::path directory = KITE_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(directory);
    std::string actual_path = (directory / (name + "_actual.png")).string();
    std::string diff_path = (directory / (name + "_diff.png")).string();
    Picture actual = screen_copy();
    Picture diff(actual.size());
    for (size_t i = 0; i < actual.size(); ++i)
        diff[i] = actual[i] != expected[i] ? DIFF_WRONG
                  : actual[i] != 0         ? DIFF_SAME_DRAWN
                                           : DIFF_SAME_BLANK;
    write_indexed_png(actual_path, actual.data(), SCREEN_WIDTH, SCREEN_HEIGHT,
                      shown_picture().rgb);
    write_indexed_png(diff_path, diff.data(), SCREEN_WIDTH, SCREEN_HEIGHT, DiffColours);
    std::printf("pixel check %s failed: see %s and %s\n", name.c_str(), actual_path.c_str(),
                diff_path.c_str());
    return actual_path + " " + diff_path;
}

::testing::AssertionResult screen_matches(const std::string& name, const Picture& expected) {
    std::ostringstream wrong;
    int wrong_count = 0;
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) {
        if (display.pixels[i] == expected[i])
            continue;
        // Counts every wrong pixel but describes only the first five. The index is turned back
        // into a position: at 640 across, 1283 is (3, 2).
        if (++wrong_count <= WRONG_PIXELS_LISTED)
            wrong << " (" << i % SCREEN_WIDTH << ", " << i / SCREEN_WIDTH
                  << "): " << int(display.pixels[i]) << " not " << int(expected[i]) << ";";
    }
    if (wrong_count == 0)
        return ::testing::AssertionSuccess();
    std::string pictures = write_failure_pictures(name, expected);
    return ::testing::AssertionFailure()
           << name << ": " << wrong_count << " wrong pixels," << wrong.str() << " pictures "
           << pictures;
}

// 'C' gives 12; '.' and any other character outside 0-9 and A-F, lower-case letters included, give
// 0.
static Attribute attribute_of(char c) {
    if (c >= '0' && c <= '9') return static_cast<Attribute>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<Attribute>(c - 'A' + 10);
    return 0;
}

::testing::AssertionResult region_matches(const std::string& name, int x, int y,
                                          const std::vector<std::string>& rows) {
    // Starting from the screen itself makes every pixel outside the rows match, so only the region
    // can fail.
    Picture expected = screen_copy();
    // Rows may differ in length, but each must end within the screen's width, or its index runs on
    // into the next line.
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            expected[(y + row) * SCREEN_WIDTH + x + column] = attribute_of(rows[row][column]);
    return screen_matches(name, expected);
}
