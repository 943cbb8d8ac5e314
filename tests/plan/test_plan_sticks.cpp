// The sticks to buy: the plan's pieces, cut from the fewest sticks of the stock, checked
// against a search of every assignment of cuts to sticks written here on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kite/dimensions.h"
#include "plan/model/plan_sticks.h"
#include "plan/model/plan_units.h"

namespace {

// Whether the cuts go on `sticks` sticks of `stock`: every assignment of cut to stick.
bool fit_on(const std::vector<long long>& cuts, long long stock, size_t sticks) {
    if (sticks == 0) return cuts.empty();
    std::vector<size_t> on(cuts.size(), 0);
    for (;;) {
        std::vector<long long> used(sticks, 0);
        for (size_t c = 0; c < cuts.size(); ++c) used[on[c]] += cuts[c];
        if (std::all_of(used.begin(), used.end(), [&](long long u) { return u <= stock; }))
            return true;
        size_t c = 0;
        while (c < cuts.size() && ++on[c] == sticks) on[c++] = 0;
        if (c == cuts.size()) return false;
    }
}

TEST(PlanSticks, FewestSticksForThePlansPieces) {
    struct Case {
        float width;
        const char* unit;
        double stock_mm;
    };
    const Case cases[] = {
        {30, "cm", 1000}, {30, "cm", 825}, {30, "cm", 1219.2},
        {12, "in", 1000}, {12, "in", 825}, {12, "in", 1219.2},
        {120, "cm", 1000}, {120, "cm", 825}, {120, "cm", 1219.2},
        {200, "cm", 1000}, {200, "cm", 825}, {200, "cm", 1219.2},
    };
    const long long ferrule = 1000;  // 10 cm
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.unit + ", stock " +
                     std::to_string(c.stock_mm));
        const KiteDimensions k = compute_dimensions(c.width).dimensions;
        const std::vector<PlanPiece> pieces = plan_pieces(k, plan_unit_named(c.unit)->millimetres);
        const long long stock = plan_tenths(c.stock_mm);
        ASSERT_EQ(sticks_refusal(pieces, stock, ferrule, "\"stock\"", "\"ferrule\""), "");
        const PlanSticks sticks = plan_sticks(pieces, stock, ferrule);
        // The cuts are the pieces: each piece's lengths sum to it, each joined one at
        // least the ferrule, and the sticks hold exactly these cuts.
        std::vector<long long> wanted;
        int joints = 0;
        for (const PlanPiece& piece : pieces) {
            const std::vector<long long> lengths = piece_lengths(piece.length, stock);
            long long sum = 0;
            for (long long length : lengths) {
                sum += length;
                EXPECT_TRUE(lengths.size() == 1 || length >= ferrule) << piece.name;
            }
            EXPECT_EQ(sum, piece.length) << piece.name;
            joints += static_cast<int>(lengths.size()) - 1;
            wanted.insert(wanted.end(), lengths.begin(), lengths.end());
        }
        std::vector<long long> cut;
        for (const PlanStick& stick : sticks.sticks) {
            EXPECT_EQ(stick.length, stock);
            long long used = 0;
            for (long long length : stick.cuts) used += length;
            EXPECT_LE(used, stock);
            cut.insert(cut.end(), stick.cuts.begin(), stick.cuts.end());
        }
        std::sort(wanted.begin(), wanted.end());
        std::sort(cut.begin(), cut.end());
        EXPECT_EQ(cut, wanted);
        EXPECT_EQ(sticks.ferrules, joints);
        // The least count: the sticks hold the cuts, and one stick fewer does not.
        EXPECT_FALSE(fit_on(wanted, stock, sticks.sticks.size() - 1));
    }
}

} // namespace

namespace {

// The search alone, on cuts that put three and more on a stick, as the plan's two pieces
// never do: its count is the least that every assignment finds.
TEST(PlanSticks, LeastCountOfAnyCuts) {
    struct Case {
        std::vector<long long> cuts;
        long long stock;
    };
    const Case cases[] = {
        {{300, 300, 300}, 1000}, {{500, 400, 300, 300, 300, 200}, 1000},
        {{600, 500, 400, 300, 200}, 1000}, {{700, 300, 300, 300, 400}, 1000},
    };
    for (const Case& c : cases) {
        std::vector<PlanStick> sticks;
        const int least = least_sticks(c.cuts, c.stock, &sticks);
        ASSERT_EQ(sticks.size(), size_t(least));
        for (const PlanStick& stick : sticks) {
            long long used = 0;
            for (long long cut : stick.cuts) used += cut;
            EXPECT_LE(used, c.stock);
        }
        EXPECT_TRUE(fit_on(c.cuts, c.stock, least));
        EXPECT_FALSE(fit_on(c.cuts, c.stock, least - 1));
    }
}

} // namespace
