// The JSON writer's strings and numbers, which every front end reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plan/model/plan_json.h"

namespace {

TEST(PlanJson, EscapesWhatJsonMust) {
    struct Case {
        std::string text, json;
    };
    const Case cases[] = {
        {"30 cm", "\"30 cm\""},
        {"say \"ring\" \\ here", "\"say \\\"ring\\\" \\\\ here\""},
        {"a\nb\tc\x1b", "\"a\\nb\\u0009c\\u001b\""},
        {"1 × 21 cm, ½", "\"1 × 21 cm, ½\""}, // UTF-8 as it is
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(json_string(c.text), c.json) << c.text;
}

// One decimal, rounded; never "-0.0", never NaN or inf, which JSON has no words for.
TEST(PlanJson, NumbersToATenth) {
    struct Case {
        double value;
        const char* json;
    };
    const Case cases[] = {
        {300, "300.0"},    {304.8, "304.8"},
        {67.08, "67.1"},   {134.16, "134.2"},
        {-0.04, "0.0"},    {0.05, "0.1"},
        {std::nan(""), "0.0"}, {std::numeric_limits<double>::infinity(), "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(json_tenths(c.value), c.json) << c.value;
    EXPECT_EQ(json_tenths(1e38).substr(0, 4), "9999"); // written out, a number all the same
}

} // namespace
