#include "web/plan_page.h"

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "plan/model/plan_copy_sheet.h"
#include "plan/model/plan_document.h"
#include "plan/model/plan_json.h"
#include "plan/model/plan_request.h"
#include "plan/writers/plan_files.h"
#include "plan/writers/plan_html.h"
#include "plan/writers/plan_svg.h"

namespace {

// The bytes of the file last made by plan_file_for_page, the caller's until the next call.
std::string file_bytes;

// The options that the view's fields after the width and the unit give, in the order of
// its fields. An empty one is left out, so that the command takes its default; the paper
// is always given (an empty paper is refused as the command refuses it).
constexpr const char* FIELD_OPTIONS[] = {"--paper",   "--hem",         "--overlap", "--stock",
                                         "--ferrule", "--cloth-width", "--knot"};

// The arguments as the command is given them: `words` (-o FILE and the options of its
// form) and then the fields. The width and the unit come after "--", so that a field's
// text is never read as an option ("--help" is a width that is not a number, as it is
// for tessary-kite-plan -- --help cm); an empty unit is no argument, so that a unit
// written with the width is read (30cm).
bool read_page_request(const std::vector<std::string>& fields, std::vector<std::string> words,
                       PlanRequest& request, std::string& error) {
    for (size_t i = 0; i < std::size(FIELD_OPTIONS); ++i) {
        const std::string& field = fields[2 + i];
        if (i == 0 || !field.empty()) words.insert(words.end(), {FIELD_OPTIONS[i], field});
    }
    words.insert(words.end(), {"--", fields[0]});
    if (!fields[1].empty()) words.push_back(fields[1]);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return read_plan_request(static_cast<int>(argv.size()), argv.data(), request, error);
}

// Every tile as SVG, in page order.
std::string tiles_json(const PlanDocument& plan) {
    const PlanTiling& t = plan.tiling;
    std::vector<std::string> tiles;
    for (long long row = 0; row < t.rows; ++row) {
        for (long long column = 0; column < t.columns; ++column) {
            if (tile_page(t, row, column) == 0) continue;
            tiles.push_back(json_string(tile_svg(plan, row, column)));
        }
    }
    return json_array(tiles);
}

// The pages of the kit after the tiles as SVG, in page order.
std::string kit_pages_json(const PlanDocument& plan) {
    std::vector<std::string> pages;
    for (const KitPage& page : kit_pages(plan)) pages.push_back(json_string(kit_page_svg(plan, page)));
    return json_array(pages);
}

// The plan as --json prints it, by the same writer, without its closing line break.
std::string kit_json(const PlanDocument& plan) {
    std::string kit = plan_json(plan);
    while (!kit.empty() && kit.back() == '\n') kit.pop_back();
    return kit;
}

// The fields and the day of the plan last tiled, and that plan or the answer that
// refused it: the view asks for its figures, then its map and kit, and at Print its
// sheets, of the same fields, and the plan is made once for them.
struct TiledPlan {
    std::vector<std::string> fields;
    std::string day;
    PlanDocument plan;
    std::string refusal;
};
TiledPlan last_plan;

// The plan of the fields, tiled, made unless it was the last one made; its refusal is
// empty when it is made.
const TiledPlan& tiled_plan(const std::vector<std::string>& fields) {
    const std::string day = plan_today();
    if (!last_plan.fields.empty() && last_plan.fields == fields && last_plan.day == day)
        return last_plan;
    last_plan = {fields, day, {}, ""};
    PlanRequest request;
    std::string error;
    if (!read_page_request(fields, {"-o", "plan.pdf"}, request, error)) {
        last_plan.refusal = "{\"refusal\":" + json_string(error) + "}";
        return last_plan;
    }
    // Too many pages refuses the tiled plan only: the other files are made as the
    // command makes them, with no tiling.
    last_plan.plan = plan_document(request, KITE_VERSION, day);
    if (!tile_plan_document(last_plan.plan, request.overlap_mm, error))
        last_plan.refusal = "{\"refusal\":" + json_string(error) + ",\"files\":true}";
    return last_plan;
}

// The plan's figures, which the view's summary says: made first and at once, before the
// map, the kit and the sheets, which take longer.
std::string page_plan(const std::vector<std::string>& fields) {
    const TiledPlan& tiled = tiled_plan(fields);
    if (!tiled.refusal.empty()) return tiled.refusal;
    const PlanDocument& plan = tiled.plan;
    const PlanTiling& t = plan.tiling;
    return "{\"pages\":" + std::to_string(plan_pages(t)) +
           ",\"tile_count\":" + std::to_string(t.tiles) +
           ",\"paper\":" + json_string(plan.paper->title) +
           ",\"orientation\":" + json_string(t.landscape ? "landscape" : "portrait") +
           ",\"width\":" + json_tenths(t.sheet_width) +
           ",\"height\":" + json_tenths(t.sheet_height) +
           ",\"title\":" + json_string(plan.figures.title) + "}";
}

// The map of the pages and the kit, which the view shows under its summary.
std::string page_map(const std::vector<std::string>& fields) {
    const TiledPlan& tiled = tiled_plan(fields);
    if (!tiled.refusal.empty()) return tiled.refusal;
    return "{\"map\":" + json_string(pages_map_svg(tiled.plan)) +
           ",\"kit\":" + kit_json(tiled.plan) + "}";
}

// The sheets the browser prints, in page order: the cover, the tiles and the kit's pages.
std::string page_print(const std::vector<std::string>& fields) {
    const TiledPlan& tiled = tiled_plan(fields);
    if (!tiled.refusal.empty()) return tiled.refusal;
    return "{\"cover\":" + json_string(cover_html(tiled.plan)) +
           ",\"tiles\":" + tiles_json(tiled.plan) +
           ",\"kit_pages\":" + kit_pages_json(tiled.plan) + "}";
}

// The options of each file the view downloads, after -o: its form's name as the view
// gives it, the output's name (by whose ending the command picks the form) and the
// options of the form.
struct PageFile {
    const char* form;
    const char* output;
    const char* option;
};
constexpr PageFile PAGE_FILES[] = {
    {"svg", "plan.svg", nullptr},
    {"laser", "plan.svg", "--laser"},
    {"dxf", "plan.dxf", nullptr},
    {"sheet", "plan.pdf", "--sheet="}, // and the sheet's name, always given
    {"projector", "plan.pdf", "--projector"},
};

// The words before the fields for the file of `form` (empty for a form not in
// PAGE_FILES). A field's text is glued to its option by "=", so that it is never read as
// an option of its own; an empty line width is left out, for the command's default.
std::vector<std::string> file_words(const std::string& form, const std::string& sheet,
                                    const std::string& line_width, bool light) {
    for (const PageFile& file : PAGE_FILES) {
        if (form != file.form) continue;
        std::vector<std::string> words{"-o", file.output};
        if (file.option) words.push_back(file.option + (form == "sheet" ? sheet : ""));
        if (form == "projector" && light) words.push_back("--light");
        if (form == "projector" && !line_width.empty())
            words.push_back("--line-width=" + line_width);
        return words;
    }
    return {};
}

// The file's bytes, made by the command's own maker into `bytes`, and what the command
// says of it; or its refusal.
std::string page_file(const std::vector<std::string>& words,
                      const std::vector<std::string>& fields, std::string& bytes) {
    PlanRequest request;
    std::string error;
    bytes.clear();
    if (words.empty()) return "{\"refusal\":\"no such file of the plan\"}";
    if (!read_page_request(fields, words, request, error)) {
        return "{\"refusal\":" + json_string(error) + "}";
    }
    const PlanDocument plan = plan_document(request, KITE_VERSION, plan_today());
    PlanFile file;
    if (!text_plan_file(request, plan, file, error) || !file.write(bytes, error)) {
        bytes.clear();
        return "{\"refusal\":" + json_string(error) + "}";
    }
    std::vector<std::string> warnings;
    for (const std::string& warning : file.warnings) warnings.push_back(json_string(warning));
    return "{\"size\":" + std::to_string(bytes.size()) +
           ",\"summary\":" + json_string(file.summary) +
           ",\"warnings\":" + json_array(warnings) + "}";
}

// The names of the table's rows as a JSON list: ["mm","cm","m","in","ft"].
template <typename Row>
std::string json_names(std::span<const Row> rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(json_string(row.name));
    return json_array(names);
}

// The sheets the view offers for the one-sheet PDF, those a refusal names, smallest
// first; any other the command reads (a roll of another width, WxH) may be typed.
std::string sheet_names() {
    std::vector<std::string> names;
    for (const char* name : COPY_SHEET_OFFERED) names.push_back(json_string(name));
    return json_array(names);
}

} // namespace

const char* plan_choices_for_page() {
    static const std::string choices =
        "{\"units\":" + json_names(plan_units()) + ",\"papers\":" + json_names(plan_papers()) +
        ",\"sheets\":" + sheet_names() + "}";
    return choices.c_str();
}

const char* plan_for_page(const char* width, const char* unit, const char* paper,
                          const char* hem, const char* overlap, const char* stock,
                          const char* ferrule, const char* cloth_width, const char* knot) {
    static std::string answer;
    answer = page_plan({width, unit, paper, hem, overlap, stock, ferrule, cloth_width, knot});
    return answer.c_str();
}

const char* plan_map_for_page(const char* width, const char* unit, const char* paper,
                              const char* hem, const char* overlap, const char* stock,
                              const char* ferrule, const char* cloth_width, const char* knot) {
    static std::string answer;
    answer = page_map({width, unit, paper, hem, overlap, stock, ferrule, cloth_width, knot});
    return answer.c_str();
}

const char* plan_print_for_page(const char* width, const char* unit, const char* paper,
                                const char* hem, const char* overlap, const char* stock,
                                const char* ferrule, const char* cloth_width,
                                const char* knot) {
    static std::string answer;
    answer = page_print({width, unit, paper, hem, overlap, stock, ferrule, cloth_width, knot});
    return answer.c_str();
}

const char* plan_file_for_page(const char* form, const char* sheet, const char* line_width,
                               int light, const char* width, const char* unit,
                               const char* paper, const char* hem, const char* overlap,
                               const char* stock, const char* ferrule,
                               const char* cloth_width, const char* knot) {
    static std::string answer;
    answer = page_file(file_words(form, sheet, line_width, light != 0),
                       {width, unit, paper, hem, overlap, stock, ferrule, cloth_width, knot},
                       file_bytes);
    return answer.c_str();
}

const unsigned char* plan_file_bytes() {
    return reinterpret_cast<const unsigned char*>(file_bytes.data());
}
