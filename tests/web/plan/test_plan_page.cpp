// The page's plan adapter: the plan command's refusal or the plan's pages, as JSON.
#include <gtest/gtest.h>

#include <string>

#include "web/plan_page.h"

namespace {

TEST(PlanPage, GivesTheCommandsRefusalOrThePages) {
    EXPECT_EQ(std::string(plan_for_page("30", "furlong", "a4", "", "")).rfind("{\"refusal\":", 0), 0u);
    const std::string plan = plan_for_page("30", "cm", "a4", "", "");
    EXPECT_EQ(plan.rfind("{\"pages\":", 0), 0u) << plan.substr(0, 80);
    EXPECT_NE(plan.find("\"paper\":\"A4\""), std::string::npos);
    EXPECT_NE(plan.find("\"svg\":\"<?xml"), std::string::npos);
}

// A field's text is never read as one of the command's options: what looks like one is
// refused as the field's value, as the command refuses it after "--".
TEST(PlanPage, FieldsThatLookLikeOptionsAreRefusedAsValues) {
    const struct {
        const char *width, *unit, *paper, *expected;
    } cases[] = {
        {"--help", "cm", "a4", "the width \\\"--help\\\" is not one number"},
        {"--version", "cm", "a4", "the width \\\"--version\\\" is not one number"},
        {"-o", "cm", "a4", "the width \\\"-o\\\" is not one number"},
        {"30", "--help", "a4", "unknown unit \\\"--help\\\""},
        {"30", "cm", "--version", "unknown paper \\\"--version\\\""},
    };
    for (const auto& c : cases) {
        const std::string answer = plan_for_page(c.width, c.unit, c.paper, "", "");
        EXPECT_EQ(answer.rfind("{\"refusal\":", 0), 0u) << answer.substr(0, 80);
        EXPECT_NE(answer.find(c.expected), std::string::npos) << answer;
    }
}

} // namespace
