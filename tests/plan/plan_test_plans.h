// The plans the plan's tests are made on: read from the command's arguments, as the
// command reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_request.h"
#include "plan/model/plan_sheet.h"

// The request of these arguments (after the command's name), which must make a plan.
inline PlanRequest test_request(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    PlanRequest request;
    std::string error;
    EXPECT_TRUE(read_plan_request(static_cast<int>(argv.size()), argv.data(), request, error)) << error;
    return request;
}

// A plan tiled as the command tiles it for these arguments, made on 2026-12-25 by 9.9.
inline PlanDocument tiled_plan(const std::vector<std::string>& words) {
    const PlanRequest request = test_request(words);
    PlanDocument plan = plan_document(request, "9.9", "2026-12-25");
    std::string error;
    EXPECT_TRUE(tile_plan_document(plan, request.overlap_mm, error)) << error;
    return plan;
}

// Each kept tile of the plan, as its sheet describes it: check(row, column, tile).
template <typename Check>
void each_tile(const PlanDocument& plan, Check check) {
    const PlanTiling& t = plan.tiling;
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            if (tile_page(t, row, column) != 0) check(row, column, tile_sheet(plan, row, column));
        }
    }
}

// How many times the part stands in the text.
inline size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
