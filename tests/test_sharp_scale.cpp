// The sharp scaler against the plain two steps, at window sizes of every shape, in both
// pixel layouts; and the crisp look at whole multiples of the picture's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frames/frames_png.h"
#include "scripted/script_host.h"
#include "scale_reference.h"

constexpr uint32_t UNTOUCHED = 0x12345678; // the padding past each row's width
constexpr int PADDING = 3;

// A pixel as the layout stores it: its colour 0xRRGGBB and its alpha.
struct Stored {
    uint32_t rgb;
    int alpha;
};

static Stored read_pixel(uint32_t pixel, PixelLayout layout) {
    if (layout == PixelLayout::Argb8888) return {pixel & 0xFFFFFF, int(pixel >> 24)};
    uint8_t bytes[4];
    std::memcpy(bytes, &pixel, 4);
    return {uint32_t(bytes[0]) << 16 | uint32_t(bytes[1]) << 8 | bytes[2], bytes[3]};
}

static int channel_difference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift : {16, 8, 0})
        largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return largest;
}

// A scaled output as it came out, and how each pixel compares with the reference:
// 0 the same, 1 one step off, 2 wrong.
struct Comparison {
    std::vector<uint32_t> actual;
    std::vector<uint8_t> marks;
    int wrong = 0;
    std::ostringstream first_wrong;
};

static std::string write_failure_pictures(const std::string& name, const Comparison& result,
                                          int width, int height) {
    const std::filesystem::path directory = KITE_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(directory);
    const std::string actual_path = (directory / (name + "_actual.png")).string();
    const std::string diff_path = (directory / (name + "_diff.png")).string();
    write_rgb_png(actual_path, result.actual.data(), width, height);
    write_indexed_png(diff_path, result.marks.data(), width, height,
                      {0x000000, 0x606060, 0xFF00FF});
    return actual_path + " " + diff_path;
}

static void note_wrong(Comparison& result, int x, int y, const std::string& what) {
    if (++result.wrong <= 5) result.first_wrong << " (" << x << ", " << y << ") " << what << ";";
}

static void compare_pixel(Comparison& result, const uint32_t* row, int x, int y,
                          uint32_t expected, bool letterbox, PixelLayout layout) {
    const Stored got = read_pixel(row[x], layout);
    result.actual.push_back(got.rgb);
    const int difference = channel_difference(got.rgb, expected & 0xFFFFFF);
    const bool wrong = got.alpha != 255 || difference > (letterbox ? 0 : 1);
    result.marks.push_back(wrong ? 2 : difference != 0 ? 1 : 0);
    if (!wrong) return;
    char text[64];
    std::snprintf(text, sizeof text, "%06X alpha %d, not %06X", got.rgb, got.alpha,
                  expected & 0xFFFFFF);
    note_wrong(result, x, y, text);
}

// Compares an output `pitch` pixels a row with the reference: every channel within one
// step, the letterbox exactly black, every pixel opaque, the padding untouched.
static ::testing::AssertionResult matches_reference(const std::string& name,
                                                    const std::vector<uint32_t>& out, int width,
                                                    int height, int pitch, PixelLayout layout,
                                                    const std::vector<uint32_t>& expected) {
    const PictureFrame frame = picture_frame(width, height);
    Comparison result;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = out.data() + size_t(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const bool letterbox = x < frame.x || x >= frame.x + frame.width || y < frame.y ||
                                   y >= frame.y + frame.height;
            compare_pixel(result, row, x, y, expected[size_t(y) * width + x], letterbox, layout);
        }
        for (int x = width; x < pitch; ++x)
            if (row[x] != UNTOUCHED) note_wrong(result, x, y, "written past the row");
    }
    if (result.wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << name << ": " << result.wrong << " wrong pixels," << result.first_wrong.str()
           << " pictures " << write_failure_pictures(name, result, width, height);
}

struct OutputSize {
    int width, height;
};

// Each size a window may have: exact and inexact multiples, letterboxed either way,
// smaller than the picture, one pixel past it, degenerate, and large.
constexpr OutputSize SIZES[] = {
    {640, 480},  {960, 720},  {1280, 960}, {1920, 1080}, {1000, 1000}, {333, 250},
    {641, 481},  {1, 1},      {2, 1},      {7, 300},     {2560, 1920},
};

TEST(SharpScale, MatchesThePlainTwoStepsInBothLayouts) {
    uint32_t seed = 1;
    for (OutputSize size : SIZES) {
        for (PixelLayout layout : {PixelLayout::Argb8888, PixelLayout::RgbaBytes}) {
            // A new picture each time: rows scaled for the last call must not be reused.
            const OwnedPicture picture = random_picture(seed++);
            const int pitch = size.width + PADDING;
            std::vector<uint32_t> out(size_t(pitch) * size.height, UNTOUCHED);
            sharp_scale(host_picture(picture), out.data(), size.width, size.height, pitch, layout);
            const std::string name = "sharp_scale_" + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) +
                                     (layout == PixelLayout::Argb8888 ? "_argb" : "_rgba");
            EXPECT_TRUE(matches_reference(name, out, size.width, size.height, pitch, layout,
                                          reference_scale(host_picture(picture), size.width,
                                                          size.height)));
        }
    }
}

TEST(SharpScale, WritesNothingForAnEmptyOutput) {
    const OwnedPicture picture = random_picture(7);
    std::vector<uint32_t> out(64, UNTOUCHED);
    for (OutputSize size : {OutputSize{0, 4}, OutputSize{4, 0}, OutputSize{-4, 4}, {4, -4}})
        sharp_scale(host_picture(picture), out.data(), size.width, size.height, 8);
    EXPECT_EQ(std::count(out.begin(), out.end(), UNTOUCHED), 64);
}

// After a change to some picture rows, writing only the output rows that show them gives
// the output of the changed picture whole: the rows left alone were right already.
TEST(SharpScale, RowsOfAChangeGiveTheWholeOutput) {
    struct Change {
        int top, bottom;
    };
    const Change changes[] = {{0, 1}, {100, 114}, {349, 350}, {174, 176}, {0, 350}};
    for (OutputSize size : {OutputSize{1120, 840}, OutputSize{1000, 500}, OutputSize{333, 250}})
        for (Change change : changes) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " rows " + std::to_string(change.top) + "-" + std::to_string(change.bottom));
            const OwnedPicture before = random_picture(11);
            OwnedPicture after = before;
            const OwnedPicture other = random_picture(12);
            std::copy(other.attributes.begin() + change.top * PICTURE_WIDTH,
                      other.attributes.begin() + change.bottom * PICTURE_WIDTH,
                      after.attributes.begin() + change.top * PICTURE_WIDTH);
            std::vector<uint32_t> partial(size_t(size.width) * size.height), whole(partial.size());
            sharp_scale(host_picture(before), partial.data(), size.width, size.height, size.width);
            const RowSpan span = sharp_scale_rows(host_picture(after), partial.data(), size.width,
                                                  size.height, size.width, change.top,
                                                  change.bottom);
            sharp_scale(host_picture(after), whole.data(), size.width, size.height, size.width);
            EXPECT_TRUE(partial == whole);
            // The span is the rows written: no more than the change's share and a blend.
            const PictureFrame frame = picture_frame(size.width, size.height);
            EXPECT_LE(span.last - span.first,
                      (change.bottom - change.top + 2) * frame.height / PICTURE_HEIGHT + 2);
            EXPECT_GE(span.first, frame.y);
            EXPECT_LE(span.last, frame.y + frame.height);
        }
}

// An output made a band of rows at a time in a small buffer, as the page makes it, is
// the whole output: bands of one row, of a few rows across the letterbox's edges, and
// one band of every row.
TEST(SharpScale, BandsOfRowsGiveTheWholeOutput) {
    const OwnedPicture picture = random_picture(13);
    for (OutputSize size : {OutputSize{1024, 768}, OutputSize{1000, 500}, OutputSize{333, 400}})
        for (int band_rows : {1, 7, size.height}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " in bands of " + std::to_string(band_rows));
            std::vector<uint32_t> whole(size_t(size.width) * size.height), banded(whole.size());
            std::vector<uint32_t> band(size_t(size.width) * band_rows);
            sharp_scale(host_picture(picture), whole.data(), size.width, size.height, size.width,
                        PixelLayout::RgbaBytes);
            for (int top = 0; top < size.height; top += band_rows) {
                const RowSpan rows{top, std::min(size.height, top + band_rows)};
                sharp_scale_band(host_picture(picture), band.data(), size.width, size.height,
                                 size.width, rows, PixelLayout::RgbaBytes);
                std::copy(band.begin(), band.begin() + (rows.last - rows.first) * size.width,
                          banded.begin() + rows.first * size.width);
            }
            EXPECT_TRUE(banded == whole);
        }
}

// Attribute bit 0 is the column's parity and shows in red, bit 1 the row's in green: so
// red tells how columns come out, green how rows do, each unmixed with the other.
static OwnedPicture parity_picture() {
    OwnedPicture picture{std::vector<uint8_t>(PICTURE_WIDTH * PICTURE_HEIGHT), {}};
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
        for (int x = 0; x < PICTURE_WIDTH; ++x)
            picture.attributes[y * PICTURE_WIDTH + x] = uint8_t((x & 1) | (y & 1) << 1);
    for (int a = 0; a < 4; ++a)
        picture.rgb[a] = (a & 1 ? 0xFF0000 : 0) | (a & 2 ? 0x00FF00 : 0);
    return picture;
}

// Runs of one pure channel value along a line of pixels, and whether a blended pixel
// ever sits beside another.
struct Runs {
    std::vector<int> lengths;
    bool blends_side_by_side = false;
};

static Runs runs_of(const std::vector<uint32_t>& out, size_t start, size_t step, int count,
                    int shift) {
    Runs runs;
    int last = -1;
    bool last_blended = false;
    for (int i = 0; i < count; ++i) {
        const int value = int(out[start + i * step] >> shift & 0xFF);
        const bool blended = value != 0 && value != 255;
        if (blended) {
            runs.blends_side_by_side |= last_blended;
        } else if (value == last && !last_blended) {
            ++runs.lengths.back();
        } else {
            runs.lengths.push_back(1);
            last = value;
        }
        last_blended = blended;
    }
    return runs;
}

// At whole multiples of the picture's width every column comes out exactly as wide, and
// each row edge is blended over one output row at most: no pixel smeared over two.
TEST(SharpScale, StaysCrispAtWholeMultiplesOfTheWidth) {
    const OwnedPicture picture = parity_picture();
    for (OutputSize size : {OutputSize{1280, 960}, OutputSize{1920, 1440}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        std::vector<uint32_t> out(size_t(size.width) * size.height);
        sharp_scale(host_picture(picture), out.data(), size.width, size.height, size.width);
        const std::vector<int> columns(PICTURE_WIDTH, size.width / PICTURE_WIDTH);
        for (int y = 0; y < size.height; ++y)
            ASSERT_EQ(runs_of(out, size_t(y) * size.width, 1, size.width, 16).lengths, columns)
                << "row " << y;
        for (int x = 0; x < size.width; ++x) {
            const Runs down = runs_of(out, x, size.width, size.height, 8);
            ASSERT_FALSE(down.blends_side_by_side) << "column " << x;
            ASSERT_EQ(down.lengths.size(), size_t(PICTURE_HEIGHT)) << "column " << x;
        }
    }
}
