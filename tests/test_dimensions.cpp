#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

#include "kite/dimensions.h"
#include "kite/geometry.h"

struct DimensionCase {
    float width;
    float two_thirds, ab, bc, ac, tail, bridle;
};

// The worked values, then the floor of negative and tiny widths and very large ones.
constexpr DimensionCase DimensionCases[] = {
    {30.0f, 19, 6, 15, 21, 96, 3},
    {10.0f, 6, 2, 5, 7, 32, 1},
    {45.0f, 29, 9, 22, 31, 144, 4.5},
    {100.0f, 66, 22, 55, 77, 320, 11},
    {906.0f, 603, 201, 502, 703, 2899, 100.5},
    {5.0f, 3, 1, 2, 3, 16, 0.5},
    {1.0f, 0, 0, 0, 0, 3, 0},
    {-30.0f, -20, -7, -18, -25, -97, -3.5},
    {-0.5f, -1, -1, -3, -4, -2, -0.5},
    {-1500.0f, -1000, -334, -835, -1169, -4801, -167}, // 0.666 is a little above 0.666
    {4.5f, 2, 0, 0, 0, 14, 0},
    {30.5f, 20, 6, 15, 21, 97, 3},
    {1e-45f, 0, 0, 0, 0, 0, 0},
    {-1e-45f, -1, -1, -3, -4, -1, -0.5},
    {1e20f, 6.660000094769434e+19f, 2.219999958289036e+19f, 5.550000005673753e+19f,
     7.769999744060464e+19f, 3.199999993762063e+20f, 1.109999979144518e+19f},
};

TEST(ComputeDimensions, TableOfCases) {
    for (const DimensionCase& c : DimensionCases) {
        DimensionResult result = compute_dimensions(c.width);
        EXPECT_EQ(result.outcome, DimensionOutcome::Value) << "width " << c.width;
        const KiteDimensions& d = result.dimensions;
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.two_thirds, c.two_thirds) << "width " << c.width;
        EXPECT_EQ(d.ab, c.ab) << "width " << c.width;
        EXPECT_EQ(d.bc, c.bc) << "width " << c.width;
        EXPECT_EQ(d.ac, c.ac) << "width " << c.width;
        EXPECT_EQ(d.tail, c.tail) << "width " << c.width;
        EXPECT_EQ(bridle_offset(d), c.bridle) << "width " << c.width;
    }
}

// The largest width whose tail still fits: its tail is below the largest single and
// rounds up to it as it is stored.
TEST(ComputeDimensions, LargestWidthWithTail) {
    const float largest = std::bit_cast<float>(uint32_t{0x7E9FFFFF});
    EXPECT_EQ(compute_dimensions(largest).dimensions.tail, FLT_MAX);
    EXPECT_EQ(compute_dimensions(-largest).dimensions.tail, -FLT_MAX);
}

// The spine's lengths always fit (they are at most 0.78 of the width); only the tail can
// overflow, and then no length is given.
TEST(ComputeDimensions, TailBeyondSingleRangeOverflows) {
    for (float width : {2e38f, -2e38f, std::bit_cast<float>(uint32_t{0x7EA00000}), FLT_MAX}) {
        DimensionResult result = compute_dimensions(width);
        EXPECT_EQ(result.outcome, DimensionOutcome::TailOverflow) << width;
        EXPECT_EQ(result.dimensions.ab, 0.0f) << width;
    }
}

// The shape in the kite's unit: corners, port and bridle points from the lengths.
TEST(KiteGeometry, PointsOfTheLengths) {
    struct Case {
        float width;
        double half_spar, ab, ac, port_centre, upper_bridle, lower_bridle;
    };
    const Case cases[] = {
        {30.0f, 15, 6, 21, 15, 3, 18},
        {45.0f, 22.5, 9, 31, 22, 4.5, 26.5},
    };
    for (const Case& c : cases) {
        const KiteGeometry g = kite_geometry(compute_dimensions(c.width).dimensions);
        SCOPED_TRACE(c.width);
        auto at = [](KitePoint p, double x, double y) { return p.x == x && p.y == y; };
        EXPECT_TRUE(at(g.a, 0, 0));
        EXPECT_TRUE(at(g.b, 0, c.ab));
        EXPECT_TRUE(at(g.c, 0, c.ac));
        EXPECT_TRUE(at(g.d, -c.half_spar, c.ab));
        EXPECT_TRUE(at(g.e, c.half_spar, c.ab));
        EXPECT_TRUE(at(g.port_centre, 0, c.port_centre));
        EXPECT_EQ(g.port_diameter, c.ab);
        EXPECT_TRUE(at(g.upper_bridle, 0, c.upper_bridle));
        EXPECT_TRUE(at(g.lower_bridle, 0, c.lower_bridle));
        EXPECT_EQ(g.triangle_height, c.ab);
    }
}
