// The steps and the flying notes: in the plan's own figures, its pages named once it is
// tiled, and only what applies to this kite said.
#include <gtest/gtest.h>

#include "plan/model/plan_steps.h"
#include "plan_test_plans.h"

namespace {

std::string all(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(PlanSteps, SayWhatAppliesToThisKite) {
    struct Case {
        std::vector<std::string> arguments;
        bool tiled;
        std::vector<std::string> said, unsaid;
    };
    const Case cases[] = {
        // Untiled (the text output): how to get the pages, not their numbers.
        {{"30", "cm"}, false, {"tessary-kite-plan 30 cm -o kite.pdf", "Hem the sail: fold the 1 cm"},
         {"page 2"}},
        {{"30", "cm"}, true,
         {"the 5 tiles, pages 2 to 6", "starting from page 2: row 1, column 1", "crosses meet",
          "from one stick of 100 cm, 30 cm and 21 cm", "5 cm of each end in its knot",
          "the upper leg 6.7 cm and the lower leg 13.4 cm, 6 cm over B", "every 0.6 cm",
          "a circle 6 cm across, its centre 15 cm below A", "Fix the tail, 96 cm long"},
         {"Print the plan", "ferrule"}},
        {{"30", "cm", "--overlap", "0", "--hem", "0", "--knot", "0"}, true,
         {"edge to edge", "There is no hem", "bind its edge"},
         {"crosses", "Hem the sail", "in its knot"}},
        {{"4.505", "mm", "--paper", "a3"}, true, {"no pages to join: the whole sail is on page 2"}, {"tiles"}},
        // The sticks as the search cut them, the joined pieces with their ferrules.
        {{"200", "cm", "--stock", "82.5cm"}, true,
         {"from 2 sticks of 82.5 cm, 77 cm each; from 2 sticks of 82.5 cm, 66.67 cm each; "
          "from one stick of 82.5 cm, 66.66 cm",
          "the spine's 2 lengths (77 cm and 77 cm) end to end with a ferrule of 10 cm",
          "the spar's 3 lengths (66.67 cm, 66.67 cm and 66.66 cm) end to end with 2 ferrules"},
         {}},
        {{"12", "in"}, false, {"every 3/16 in", "2 in of each end in its knot", "fold the 1/2 in"},
         {" cm"}},
    };
    for (const Case& c : cases) {
        const PlanDocument plan = c.tiled ? tiled_plan(c.arguments)
                                          : plan_document(test_request(c.arguments), "9.9", "");
        const std::string steps = all(plan_steps(plan));
        EXPECT_EQ(plan.figures.steps, plan_steps(plan)) << "the figures' steps are behind";
        for (const std::string& words : c.said) EXPECT_NE(steps.find(words), std::string::npos)
            << c.arguments[0] << " " << c.arguments[1] << ": no " << words << "\n" << steps;
        for (const std::string& words : c.unsaid) EXPECT_EQ(steps.find(words), std::string::npos)
            << c.arguments[0] << " " << c.arguments[1] << ": " << words << "\n" << steps;
    }
}

// Every note on flying is a starting point to try: the ring moved by the marks, towards
// A when the kite will not climb and towards C when it dives, the tail by a tenth.
TEST(PlanSteps, FlyingNotesAreStartingPoints) {
    const std::string notes = all(flying_notes(tiled_plan({"30", "cm"})));
    for (const char* words : {"tow point stands 6 cm over B", "starting point to try",
                              "will not climb, move the ring one mark (0.6 cm) towards the nose A",
                              "dives, move the ring one mark towards the tail C",
                              "lengthen the tail, 9.6 cm at a time", "droops", "shorten it"})
        EXPECT_NE(notes.find(words), std::string::npos) << words << "\n" << notes;
    for (const char* fact : {"wind", "strength", "diameter", "kg", "lb", "Beaufort"})
        EXPECT_EQ(notes.find(fact), std::string::npos) << fact << "\n" << notes;
}

} // namespace
