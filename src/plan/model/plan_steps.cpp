/*
 * Turns a worked-out PlanDocument into the sentences a builder reads: plan_steps returns one
 * string for each building step, and flying_notes returns the advice on flying. Each step has its
 * own function, which reads the plan and changes nothing, so no step depends on another having
 * run. Many lengths are quoted through figure, which finds them in the plan's own tables, so that
 * the text and the tables agree; the others are formatted on the spot in the plan's unit.
 * plan.unit is dereferenced, so it must point to a unit.
 */
#include "plan/model/plan_steps.h"

#include "plan/model/plan_sticks.h"

namespace {

// A length of the kite as its figures print it ("6 cm"), by the start of the row's label.
std::string figure(const PlanDocument& plan, const char* label) {
    // The dimensions are searched before the cutting list and the first match wins, so the label
    // passed must be long enough to pick out one row. Case and spacing must match exactly.
    for (const auto* rows : {&plan.figures.dimensions, &plan.figures.cutting})
        for (const PlanFigure& row : *rows)
            if (row.label.starts_with(label)) return row.value;
    // A missing row raises no error: the sentence is built with a gap where the value would stand.
    // A label changed in the tables must therefore be changed in the calls below too.
    return "";
}

// The items in a row: "a, b and c"; with `between` "; " for items that hold commas.
std::string joined(const std::vector<std::string>& items, const char* last,
                   const char* between = ", ") {
    std::string out;
    // The test for the first item comes first, so a single item stands alone without a separator.
    // No items give an empty text.
    for (size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? last : between) + items[i];
    return out;
}

// Sticks whose cuts are alike, as one: "from 2 sticks of 82.5 cm, 77 cm each".
std::string stick_cuts(const PlanDocument& plan) {
    const std::vector<PlanStick>& sticks = plan.sticks.sticks;
    std::vector<std::string> groups;
    // `same` is the end of the run of like sticks that begins at i, and the next pass starts
    // there. It equals i on entry, so a stick is first compared with itself and every pass moves
    // on by at least one. Cuts of {770}, {770} and {400, 300} give a group of 2 and a group of 1;
    // like sticks with a different one between them are listed apart.
    for (size_t i = 0, same = 0; i < sticks.size(); i = same) {
        while (same < sticks.size() && sticks[same].cuts == sticks[i].cuts) ++same;
        std::vector<std::string> cuts;
        for (long long cut : sticks[i].cuts) cuts.push_back(spar_length(cut, *plan.unit));
        const size_t count = same - i;
        // The run is described by its first stick's length, which serves for all of them because
        // plan_sticks gives every stick the length of the stock.
        groups.push_back("from " + (count == 1 ? std::string("one stick")
                                               : std::to_string(count) + " sticks") +
                         " of " + spar_length(sticks[i].length, *plan.unit) + ", " +
                         joined(cuts, " and ") + (count > 1 ? " each" : ""));
    }
    return joined(groups, "; ", "; ");
}

// How a piece longer than the stock is joined, or empty when it is one length.
std::string piece_joint(const PlanDocument& plan, const PlanPiece& piece, const char* name) {
    // Splits the piece afresh with the function plan_sticks uses, so these lengths match the
    // listed cuts only while plan.given.stock is the stock the sticks were worked out from. It
    // must come to at least a tenth of a millimetre, as the split divides by it.
    const std::vector<long long> lengths =
        piece_lengths(piece.length, plan_tenths(plan.given.stock));
    if (lengths.size() < 2) return "";
    std::vector<std::string> texts;
    for (long long length : lengths) texts.push_back(spar_length(length, *plan.unit));
    const std::string ferrule = spar_length(plan.sticks.ferrule, *plan.unit);
    // Starts with a space because it is appended to a finished sentence. There is one ferrule
    // fewer than there are lengths: 2 lengths give "a ferrule of", 3 give "2 ferrules of".
    return " Join the " + std::string(name) + "'s " + std::to_string(lengths.size()) +
           " lengths (" + joined(texts, " and ") + ") end to end with " +
           (lengths.size() == 2 ? "a ferrule of " + ferrule + ", half of it"
                                : std::to_string(lengths.size() - 1) + " ferrules of " +
                                      ferrule + ", half of each") +
           " in each length it joins.";
}

std::string sticks_step(const PlanDocument& plan) {
    const std::string spine = figure(plan, "Spine A-C"), spar = figure(plan, "Spar D-E");
    const std::string pieces = "the spine A-C (" + spine + ") and the spar D-E (" + spar + ")";
    // plan_sticks leaves the list empty when a piece would take more than PLAN_MOST_JOINED_LENGTHS
    // lengths, so here the step can give just the finished sizes.
    if (plan.sticks.sticks.empty())
        return "Cut " + pieces + " from your stock: no sticks are worked out for lengths "
               "this long.";
    // Used by position below: plan_pieces puts the spine first and the spar second.
    const std::vector<PlanPiece> both = plan_pieces(plan.dimensions, plan.unit->millimetres);
    return "Cut the sticks as What to buy shows them: " + stick_cuts(plan) + ". They make " +
           pieces + "." + piece_joint(plan, both[0], "spine") + piece_joint(plan, both[1], "spar");
}

// The pages by the tiling's names, or, untiled, how to print them.
std::string pages_step(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    // Without tiles there is no page to name, so this returns before the grid is read.
    if (t.tiles <= 0)
        return "Print the plan (tessary-kite-plan " + figure(plan, "Spar D-E") +
               " -o kite.pdf) at actual size and join its pages as its cover says, or cut "
               "from the whole kite on one sheet (-o kite.svg).";
    std::string first;
    // Searches row by row for the tile on page 2 instead of taking the top left one for granted; a
    // name found ends both loops.
    for (long long row = 0; row < t.rows && first.empty(); ++row)
        for (long long column = 0; column < t.columns && first.empty(); ++column)
            if (tile_page(t, row, column) == 2) first = tile_name(t, row, column);
    // A lone tile needs no joining, and the wording further down counts on more than one.
    if (t.tiles == 1) return "There are no pages to join: the whole sail is on page 2.";
    const std::string how = t.overlap > 0
                                ? "lay each over its neighbour's shaded band so that the "
                                  "crosses meet, and tape it"
                                : "tape them edge to edge along their frames";
    // The tiles are numbered from page 2 in reading order; any pages after them are not
    // joined.
    return "Join the pages: the " + std::to_string(t.tiles) + " tiles, pages 2 to " +
           std::to_string(t.tiles + 1) + ", by their rows and columns as the cover's map "
           "shows (" + std::to_string(t.rows) + " rows, " + std::to_string(t.columns) +
           " columns), starting from " + first + "; " + how +
           ". Each page names its neighbours in its margins.";
}

std::string cut_step(const PlanDocument& plan) {
    // Counts copies, not rows: patches with counts of 1, 2 and 2 make "5 pieces".
    int pieces = 0;
    for (const PlanPatch& patch : plan.patches) pieces += patch.count;
    const PlanCloth& cloth = plan.cloth;
    // Built here but added at the very end of the step, hence its leading space; it is empty when
    // the sail fits in one panel.
    const std::string panels =
        cloth.panels > 1 ? " The sail is wider than the bolt: cut it in " +
                               std::to_string(cloth.panels) + " panels, each " +
                               placed_text(cloth.seam, *plan.unit) +
                               " wider at a seam, and sew them together first."
                         : "";
    // The length of bolt is given only when cloth.pieces has entries; otherwise the sentence
    // closes after "along the bolt".
    return "Cut the sail (" + figure(plan, "Sail cloth") + ") on its cut line, and the " +
           std::to_string(pieces) + (pieces == 1 ? " piece" : " pieces") +
           " under Pieces to cut, each on its own cut line, all with the grain along the bolt" +
           (cloth.pieces.empty() ? std::string(".")
                                 : ": " + measured_text(cloth.length, *plan.unit) +
                                       " of the bolt holds them.") +
           panels;
}

std::string hem_step(const PlanDocument& plan) {
    // A plan without a hem still gets a step, so the later steps keep their places in the list.
    if (plan.shape.hem <= 0)
        return "There is no hem: the sail is cut on its finished edge. Tape or bind the edge "
               "if the cloth frays.";
    // spar_length takes whole tenths of a millimetre, so the hem goes through plan_tenths first:
    // 12.5 mm is passed as 125.
    return "Hem the sail: fold the " + spar_length(plan_tenths(plan.shape.hem), *plan.unit) +
           " outside the finished edge over along it, and glue or sew it down.";
}

std::string patches_step(const PlanDocument& plan) {
    // Each patch is named once, however many copies its count asks for, unlike the total in
    // cut_step.
    std::vector<std::string> names;
    for (const PlanPatch& patch : plan.patches) names.push_back(patch.name);
    return "Fit the patches and pockets where the plan marks them, on the side the spars go: " +
           joined(names, " and ") + ".";
}

std::string port_step(const PlanDocument& plan) {
    // The hem test is the same as in hem_step and must stay so, or the two steps could disagree on
    // whether edges are hemmed.
    return "Cut the port: a circle " + figure(plan, "Port diameter") + " across, its centre " +
           figure(plan, "Port centre from A") + " below A on the spine, on its cut line; " +
           (plan.shape.hem > 0 ? "hem its edge, or bind it where the hem will not fold."
                               : "bind its edge.");
}

std::string spars_step(const PlanDocument& plan) {
    // Looks up the spine and the spar under the labels sticks_step uses, so they read the same
    // where they are cut and where they are set.
    return "Set the spars: the spine A-C (" + figure(plan, "Spine A-C") + ") down the middle "
           "from A to C, and the spar D-E (" + figure(plan, "Spar D-E") + ") across it at B, " +
           figure(plan, "Spine section A-B") + " below A, its ends in the pockets at D and E. "
           "Lash or glue them where they cross.";
}

std::string bridle_step(const PlanDocument& plan) {
    const PlanLine& line = plan.line;
    const PlanUnit& unit = *plan.unit;
    // Knots are mentioned only when there is an allowance for them. It is turned into tenths for
    // spar_length, while the legs and marks go to placed_text as they are.
    const std::string knots = line.knot > 0 ? ", " + spar_length(plan_tenths(line.knot), unit) +
                                                  " of each end in its knot"
                                            : "";
    // The two bridle points are measured from opposite ends, one down from A and the other up from
    // C, so their figures must not be swapped.
    return "Tie the bridle: thread the " + measured_text(line.bridle, unit) + " line through a "
           "small ring and tie its ends at the bridle points, " +
           figure(plan, "Bridle attachment from the top") + " below A and " +
           figure(plan, "Bridle attachment from the bottom") + " above C" + knots +
           ". Set the ring at the tow point, the upper leg " +
           placed_text(line.upper_leg, unit) + " and the lower leg " +
           placed_text(line.lower_leg, unit) + ", " + figure(plan, "Bridle triangle height") +
           " over B, and mark the line every " + placed_text(line.mark, unit) +
           " either side of the ring.";
}

std::string tail_step(const PlanDocument& plan) {
    return "Fix the tail, " + figure(plan, "Tail length") + " long, at C.";
}

} // namespace

std::vector<std::string> plan_steps(const PlanDocument& plan) {
    // The order follows the work: the pages are joined before the sail is cut by them, and the
    // patches with their pockets are fitted before the spars go in.
    return {sticks_step(plan), pages_step(plan),  cut_step(plan),    hem_step(plan),
            patches_step(plan), port_step(plan), spars_step(plan), bridle_step(plan),
            tail_step(plan)};
}

std::vector<std::string> flying_notes(const PlanDocument& plan) {
    const PlanLine& line = plan.line;
    const PlanUnit& unit = *plan.unit;
    // The same spacing bridle_step has the builder mark on the line, so "one mark" in these notes
    // is a distance already visible there.
    const std::string mark = placed_text(line.mark, unit);
    // The tail is changed by a tenth of its planned length at a time: for a tail of 3000 the step
    // is 300.
    return {
        "Tie the flying line to the ring. As built, the tow point stands " +
            figure(plan, "Bridle triangle height") + " over B, the upper leg " +
            placed_text(line.upper_leg, unit) + " and the lower leg " +
            placed_text(line.lower_leg, unit) + ": a starting point to try.",
        "If the kite will not climb, move the ring one mark (" + mark +
            ") towards the nose A and try again.",
        "If it dives, move the ring one mark towards the tail C.",
        "If it spins or dives, lengthen the tail, " + placed_text(line.tail / 10, unit) +
            " at a time; if it droops and flies low, shorten it.",
        "Change one thing at a time: every figure here is a starting point to try, not a rule.",
    };
}
