/*
 * Turns a plan document into JSON text from the inside out. Small helpers turn text, numbers and
 * flags into JSON values, others join those values into members, objects and arrays, and the top
 * function nests the results in a fixed key order. Everything is passed on as finished strings, so
 * a value must be escaped or formatted exactly once, before it reaches the joining helpers.
 * Figures already worded elsewhere are copied, while the steps and flying notes are worked out
 * from the plan during the call.
 */
#include "plan/model/plan_json.h"

#include <cmath>
#include <cstdio>

#include "plan/model/plan_steps.h"

std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte of 0x80 or above is negative and would pass the test
        // for control characters below; as unsigned it falls through and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += std::string("\\") + c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(byte));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string json_tenths(double value) {
    // Rounding comes before printing so that halves go away from zero: 71.25 becomes 712.5, then
    // 713, then 71.3.
    const double tenths = std::isfinite(value) ? std::round(value * 10) / 10 : 0;
    // The largest double has 309 digits before the point, so even that fits with its sign and
    // decimal.
    char text[400];
    // A value such as -0.04 rounds to negative zero, which compares equal to 0 and so takes the
    // positive literal.
    std::snprintf(text, sizeof text, "%.1f", tenths == 0 ? 0.0 : tenths); // never "-0.0"
    return text;
}

std::string json_array(const std::vector<std::string>& items) {
    std::string out = "[";
    // A size above 1 means something already follows the bracket, so a comma is due. This relies
    // on no item being an empty string; an empty list gives [].
    for (const std::string& item : items) out += (out.size() > 1 ? "," : "") + item;
    return out + "]";
}

namespace {

// A JSON object of these members, each already "key":value.
std::string object(const std::vector<std::string>& members) {
    std::string out = "{";
    for (const std::string& member : members) out += (out.size() > 1 ? "," : "") + member;
    return out + "}";
}


// Only the key is escaped here. The value goes in verbatim, so plain text must pass through
// json_string first.
std::string member(const char* key, const std::string& value) {
    return json_string(key) + ":" + value;
}

std::string strings(const std::vector<std::string>& texts) {
    std::vector<std::string> items;
    for (const std::string& text : texts) items.push_back(json_string(text));
    return json_array(items);
}

std::string boolean(bool value) { return value ? "true" : "false"; }

// A row of figures: its label, its count when it is a piece to cut, its length or its
// width and height, and its text in the kite's unit and in the other system.
std::string figure_json(const PlanFigure& row) {
    std::vector<std::string> members = {member("label", json_string(row.label))};
    if (row.count > 0) members.push_back(member("count", std::to_string(row.count)));
    // One positive side is enough to choose the pair, so a row carries either width and height or
    // length, never both; a row with no sizes at all gets a length of 0.0.
    if (row.width > 0 || row.height > 0) {
        members.push_back(member("width", json_tenths(row.width)));
        members.push_back(member("height", json_tenths(row.height)));
    } else {
        members.push_back(member("length", json_tenths(row.length)));
    }
    members.push_back(member("text", json_string(row.value)));
    members.push_back(member("other", json_string(row.other)));
    return object(members);
}

std::string figures_json(const std::vector<PlanFigure>& rows) {
    std::vector<std::string> items;
    for (const PlanFigure& row : rows) items.push_back(figure_json(row));
    return json_array(items);
}

// Each point becomes a two-number array, x first, in the order given: [[0.0,0.0],[300.0,0.0]].
std::string points_json(const std::vector<PlanPoint>& points) {
    std::vector<std::string> items;
    for (const PlanPoint& p : points) items.push_back(json_array({json_tenths(p.x), json_tenths(p.y)}));
    return json_array(items);
}

// The sticks, those with the same cuts as one entry with their count.
std::string sticks_json(const PlanSticks& sticks) {
    std::vector<std::string> items;
    // Only neighbours are merged: sticks A, A, B give counts 2 and 1, but A, B, A give three
    // entries. The inner loop starts at stick i, which matches itself, so `same` moves on at least
    // once and the outer loop ends.
    for (size_t i = 0, same = 0; i < sticks.sticks.size(); i = same) {
        const PlanStick& stick = sticks.sticks[i];
        while (same < sticks.sticks.size() && sticks.sticks[same].cuts == stick.cuts &&
               sticks.sticks[same].length == stick.length)
            ++same;
        std::vector<std::string> cuts;
        // Cuts and stick lengths are whole tenths of a millimetre, so 3000 is written as 300.0.
        for (long long cut : stick.cuts) cuts.push_back(json_tenths(double(cut) / 10));
        items.push_back(object({member("length", json_tenths(double(stick.length) / 10)),
                                member("count", std::to_string(same - i)),
                                member("cuts", json_array(cuts))}));
    }
    return json_array(items);
}

std::string box_members(const PlanBox& box, std::vector<std::string> members) {
    // The first entry spells out std::pair so that the loop has an element type; the bare braces
    // after it are converted to that type.
    for (const auto& [key, value] : {std::pair{"x", box.x}, {"y", box.y},
                                     {"width", box.width}, {"height", box.height}})
        members.push_back(member(key, json_tenths(value)));
    return object(members);
}

std::string cloth_json(const PlanCloth& cloth, bool by_default, const std::string& unlaid) {
    std::vector<std::string> seams, pieces;
    for (double seam : cloth.seams) seams.push_back(json_tenths(seam));
    for (const ClothPiece& piece : cloth.pieces)
        pieces.push_back(box_members(piece.box, {member("name", json_string(piece.name)),
                                                 member("outline", points_json(piece.outline))}));
    // `seam` is the extra width a panel has at a seam, while `seams` lists where the seams lie.
    return object({member("width", json_tenths(cloth.width)),
                   member("length", json_tenths(cloth.length)),
                   member("waste_percent", json_tenths(cloth.waste_percent)),
                   member("panels", std::to_string(cloth.panels)),
                   member("seam", json_tenths(cloth.seam)), member("seams", json_array(seams)),
                   member("sails_per_length", std::to_string(cloth.sails_per_length)),
                   member("default", boolean(by_default)), member("pieces", json_array(pieces)),
                   member("unlaid", json_string(unlaid))});
}

// `by_default` speaks for the knot length alone, as the caller passes the knot's flag; the other
// lengths have none.
std::string line_json(const PlanLine& line, bool by_default) {
    return object({member("bridle", json_tenths(line.bridle)),
                   member("knot", json_tenths(line.knot)),
                   member("upper_leg", json_tenths(line.upper_leg)),
                   member("lower_leg", json_tenths(line.lower_leg)),
                   member("tow", json_array({json_tenths(line.tow.x), json_tenths(line.tow.y)})),
                   member("tow_height", json_tenths(line.tow_height)),
                   member("tail", json_tenths(line.tail)), member("mark", json_tenths(line.mark)),
                   member("default", boolean(by_default))});
}

std::string materials_json(const PlanDocument& plan) {
    const PlanMaterialsGiven& given = plan.given;
    // The stock and ferrule lengths given are already in millimetres and are not divided by 10,
    // unlike the lengths in the sticks.
    return object(
        {member("sticks", sticks_json(plan.sticks)),
         member("stock", object({member("length", json_tenths(given.stock)),
                                 member("default", boolean(given.stock_default))})),
         member("ferrules", object({member("count", std::to_string(plan.sticks.ferrules)),
                                    member("length", json_tenths(given.ferrule)),
                                    member("default", boolean(given.ferrule_default))})),
         member("cloth", cloth_json(plan.cloth, given.cloth_default, plan.cloth_unlaid)),
         member("line", line_json(plan.line, given.knot_default)),
         member("text", strings(plan.figures.buying))});
}

std::string patches_json(const PlanDocument& plan) {
    std::vector<std::string> items;
    for (size_t i = 0; i < plan.patches.size(); ++i) {
        const PlanPatch& patch = plan.patches[i];
        std::vector<std::string> holes;
        // The first line of a cut is the outline and the rest are holes, so this starts at 1; with
        // no lines at all both arrays come out empty.
        for (size_t line = 1; line < patch.cut.size(); ++line)
            holes.push_back(points_json(patch.cut[line]));
        // Text is matched to its patch by index, so the piece lines must keep the order of the
        // patches; a patch beyond their end gets an empty text.
        const std::string text = i < plan.figures.pieces.size() ? plan.figures.pieces[i] : "";
        items.push_back(object(
            {member("name", json_string(patch.name)), member("count", std::to_string(patch.count)),
             member("rule", json_string(patch.rule)), member("width", json_tenths(patch.box.width)),
             member("height", json_tenths(patch.box.height)),
             member("outline", points_json(patch.cut.empty() ? std::vector<PlanPoint>{}
                                                             : patch.cut[0])),
             member("holes", json_array(holes)), member("text", json_string(text))}));
    }
    return json_array(items);
}

} // namespace

// `plan.unit` must point to a unit. Its name tells which unit the worded texts use; the numbers
// stay in millimetres whatever it is.
std::string plan_json(const PlanDocument& plan) {
    const PlanFigures& f = plan.figures;
    return object({member("title", json_string(f.title)),
                   member("unit", json_string(plan.unit->name)),
                   member("notice", json_string(f.notice)),
                   member("dimensions", figures_json(f.dimensions)),
                   member("cutting_list", figures_json(f.cutting)),
                   member("materials", materials_json(plan)),
                   member("patches", patches_json(plan)),
                   member("steps", strings(plan_steps(plan))),
                   member("flying", strings(flying_notes(plan)))}) +
           "\n";
}
