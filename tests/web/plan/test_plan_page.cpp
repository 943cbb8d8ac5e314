// The page's plan adapter: the plan command's refusal or the plan's pages, as JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_request.h"
#include "plan/model/plan_units.h"
#include "plan/writers/plan_files.h"
#include "web/plan_page.h"

namespace {

// A JSON value as these tests read it: a string's text (a number's or a literal's as
// written), an object's members, an array's items.
struct Json {
    std::string text;
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> items;
    const Json* operator[](const std::string& name) const {
        for (const auto& [key, value] : members) {
            if (key == name) return &value;
        }
        return nullptr;
    }
};

bool read_value(std::string_view s, size_t& at, Json& out);

// A string from its opening quote: false for a raw control character, a bad escape or
// no closing quote.
bool read_string(std::string_view s, size_t& at, std::string& out) {
    if (at >= s.size() || s[at++] != '"') return false;
    while (at < s.size() && s[at] != '"') {
        const char c = s[at++];
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at >= s.size()) return false;
        const char e = s[at++];
        const std::string_view plain = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        if (plain.find(e) != std::string_view::npos) {
            out += meant[plain.find(e)];
        } else if (e == 'u' && at + 4 <= s.size()) {
            const unsigned long code = std::stoul(std::string(s.substr(at, 4)), nullptr, 16);
            if (code >= 0x80) return false; // the adapter escapes only control characters
            out += static_cast<char>(code);
            at += 4;
        } else {
            return false;
        }
    }
    return at++ < s.size();
}

void skip_blanks(std::string_view s, size_t& at) {
    while (at < s.size() && std::string_view(" \n\t\r").find(s[at]) != std::string_view::npos) {
        ++at;
    }
}

// The members of an object or the items of an array, from its opening bracket.
bool read_container(std::string_view s, size_t& at, Json& out) {
    const bool object = s[at] == '{';
    const char close = object ? '}' : ']';
    ++at;
    skip_blanks(s, at);
    for (bool first = true; at < s.size() && s[at] != close; first = false) {
        if (!first && s[at++] != ',') return false;
        std::string key;
        Json value;
        skip_blanks(s, at);
        if (object && !read_string(s, at, key)) return false;
        skip_blanks(s, at);
        if (object && (at >= s.size() || s[at++] != ':')) return false;
        skip_blanks(s, at);
        if (!read_value(s, at, value)) return false;
        skip_blanks(s, at);
        if (object) out.members.emplace_back(key, value);
        else out.items.push_back(value);
    }
    return at++ < s.size();
}

bool read_value(std::string_view s, size_t& at, Json& out) {
    if (at >= s.size()) return false;
    if (s[at] == '"') return read_string(s, at, out.text);
    if (s[at] == '{' || s[at] == '[') return read_container(s, at, out);
    const size_t start = at;
    while (at < s.size() && std::string_view("-+.eE0123456789truefalsn").find(s[at]) !=
                                std::string_view::npos) {
        ++at;
    }
    out.text = s.substr(start, at - start);
    return at > start;
}

// The whole text as one JSON value, or the test fails.
Json parsed(std::string_view text) {
    Json value;
    size_t at = 0;
    const bool json = read_value(text, at, value) && at == text.size();
    EXPECT_TRUE(json) << "not JSON at " << at << ": " << text.substr(0, 200);
    return value;
}

// The view's answers: the figures at once, then the map and the kit, and the printed
// sheets only when asked for, by plan_print_for_page, from the same fields.
TEST(PlanPage, GivesTheCommandsRefusalOrThePages) {
    const Json refused = parsed(plan_for_page("30", "furlong", "a4", "", "", "", "", "", ""));
    ASSERT_NE(refused["refusal"], nullptr);
    EXPECT_EQ(refused["refusal"]->text.rfind("unknown unit \"furlong\"", 0), 0u);
    const Json plan = parsed(plan_for_page("30", "cm", "a4", "", "", "", "", "", ""));
    for (const char* key : {"pages", "tile_count", "paper", "orientation", "width", "height",
                            "title"}) {
        ASSERT_NE(plan[key], nullptr) << key;
    }
    for (const char* key : {"map", "kit", "cover", "tiles", "kit_pages"})
        EXPECT_EQ(plan[key], nullptr) << key;
    EXPECT_EQ(plan["pages"]->text, "9");
    EXPECT_EQ(plan["tile_count"]->text, "5");
    EXPECT_EQ(plan["paper"]->text, "A4");
    EXPECT_EQ(plan["orientation"]->text, "portrait");
    EXPECT_EQ(plan["width"]->text, "210.0");
    EXPECT_EQ(plan["title"]->text, "Tessary Kite, spar 30 cm");
    const Json shown = parsed(plan_map_for_page("30", "cm", "a4", "", "", "", "", "", ""));
    ASSERT_NE(shown["map"], nullptr);
    const std::string map = shown["map"]->text;
    EXPECT_EQ(map.rfind("<svg", 0), 0u);
    EXPECT_EQ(map.find("<svg", 1), std::string::npos) << "one SVG, the map alone";
    ASSERT_NE(shown["kit"], nullptr);
    const Json& kit = *shown["kit"];
    ASSERT_NE(kit["title"], nullptr);
    EXPECT_EQ(kit["title"]->text, plan["title"]->text);
    for (const char* key : {"materials", "patches", "steps", "flying"}) {
        ASSERT_NE(kit[key], nullptr) << key;
    }

    const Json printed = parsed(plan_print_for_page("30", "cm", "a4", "", "", "", "", "", ""));
    ASSERT_NE(printed["cover"], nullptr);
    EXPECT_EQ(printed["cover"]->text.rfind("<h2>Tessary Kite, spar 30 cm: building plan</h2>\n", 0),
              0u);
    EXPECT_NE(printed["cover"]->text.find(map), std::string::npos) << "the cover's own map";
    ASSERT_NE(printed["tiles"], nullptr);
    ASSERT_EQ(printed["tiles"]->items.size(), 5u);
    EXPECT_EQ(printed["tiles"]->items[0].text.rfind("<?xml", 0), 0u);
    ASSERT_NE(printed["kit_pages"], nullptr);
    ASSERT_EQ(printed["kit_pages"]->items.size(), 3u);
    EXPECT_NE(printed["kit_pages"]->items[0].text.find(": what to buy"), std::string::npos);
    EXPECT_NE(printed["kit_pages"]->items[1].text.find(": how to build"), std::string::npos);
    EXPECT_NE(printed["kit_pages"]->items[2].text.find(": how to fly"), std::string::npos);
}

// A field's text is never read as one of the command's options: what looks like one is
// refused as the field's value, as the command refuses it after "--". And whatever a
// field holds comes back in the refusal quoted as the command quotes it, through JSON's
// escapes whole; the stock, the ferrule, the cloth width and the knot reach the command
// as its own options.
TEST(PlanPage, FieldsAreRefusedAsTheyWereTyped) {
    const struct {
        const char *width, *unit, *paper, *expected, *stock = "", *ferrule = "",
                   *cloth_width = "", *knot = "";
    } cases[] = {
        {"--help", "cm", "a4", "the width \"--help\" is not one number"},
        {"--version", "cm", "a4", "the width \"--version\" is not one number"},
        {"-o", "cm", "a4", "the width \"-o\" is not one number"},
        {"30", "--help", "a4", "unknown unit \"--help\""},
        {"30", "cm", "--version", "unknown paper \"--version\""},
        {"3\\0", "cm", "a4", "the width \"3\\\\0\" is not one number"},
        {"30", "cm", "a\"4\\", "unknown paper \"a\\\"4\\\\\""},
        {"30", "cm", "a4\n\t\x01", "unknown paper \"a4\\n\\t\\x01\""},
        {"30", "cm", "a4", "the stock \"--help\" is not a length", "--help"},
        {"30", "cm", "a4", "the ferrule \"-o\" is not a length", "", "-o"},
        {"30", "cm", "a4", "the stock \"20cm\" is too short for the spine even with ferrules of "
         "\"25cm\"", "20cm", "25cm"},
        {"30", "cm", "a4", "the cloth width \"--knot\" is not a length", "", "", "--knot"},
        {"30", "cm", "a4", "the knot \"-1\" is not a length", "", "", "", "-1"},
    };
    for (const auto& c : cases) {
        const Json answer =
            parsed(plan_for_page(c.width, c.unit, c.paper, "", "", c.stock, c.ferrule,
                                 c.cloth_width, c.knot));
        ASSERT_NE(answer["refusal"], nullptr) << c.expected;
        EXPECT_EQ(answer["refusal"]->text.rfind(c.expected, 0), 0u) << answer["refusal"]->text;
    }
}

// What the command answers for these arguments (after its name) when they ask for a file
// of text: its refusal, or the file's bytes, its summary and its warnings.
struct CommandFile {
    std::string refusal, bytes, summary;
    std::vector<std::string> warnings;
};

CommandFile command_file(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    PlanRequest request;
    CommandFile answer;
    if (!read_plan_request(static_cast<int>(argv.size()), argv.data(), request, answer.refusal))
        return answer;
    const PlanDocument plan = plan_document(request, KITE_VERSION, plan_today());
    PlanFile file;
    if (!text_plan_file(request, plan, file, answer.refusal) ||
        !file.write(answer.bytes, answer.refusal)) {
        answer.bytes.clear();
        return answer;
    }
    answer.summary = file.summary;
    answer.warnings = file.warnings;
    return answer;
}

// Each file the view downloads is the command's for the same options, byte for byte, or
// the command's refusal: whichever forms are made, and whatever the fields hold (a sheet
// or a line width that looks like an option is read as the field's text). Too many
// pages for the tiled plan refuses none of them, as the command makes them untiled.
TEST(PlanPage, FilesAreTheCommandsBytesOrItsRefusal) {
    const struct {
        const char *form, *sheet, *line_width;
        int light;
        std::vector<const char*> fields;  // width, unit, paper, hem
        std::vector<std::string> command;
    } cases[] = {
        {"svg", "", "", 0, {"30", "cm", "a4", ""}, {"-o", "k.svg", "30", "cm"}},
        {"svg", "", "", 0, {"12", "in", "letter", "0"},
         {"-o", "k.svg", "--hem", "0", "12", "in"}},
        {"svg", "", "", 0, {"20000", "mm", "a4", ""}, {"-o", "k.svg", "20000", "mm"}},
        {"svg", "", "", 0, {"--help", "cm", "a4", ""}, {"-o", "k.svg", "--", "--help", "cm"}},
        {"laser", "", "", 0, {"30", "cm", "a4", ""}, {"-o", "k.svg", "--laser", "30", "cm"}},
        {"dxf", "", "", 0, {"30", "cm", "a4", ""}, {"-o", "k.dxf", "30", "cm"}},
        {"dxf", "", "", 0, {"20000", "mm", "a4", ""}, {"-o", "k.dxf", "20000", "mm"}},
        {"sheet", "a0", "", 0, {"200", "cm", "a4", ""}, {"-o", "k.pdf", "--sheet", "a0", "200cm"}},
        {"sheet", "roll:914mm", "", 0, {"30", "cm", "a4", ""},
         {"-o", "k.pdf", "--sheet", "roll:914mm", "30", "cm"}},
        {"sheet", "", "", 0, {"30", "cm", "a4", ""}, {"-o", "k.pdf", "--sheet", "", "30", "cm"}},
        {"sheet", "--help", "", 0, {"30", "cm", "a4", ""},
         {"-o", "k.pdf", "--sheet=--help", "30", "cm"}},
        {"projector", "a0", "", 0, {"30", "cm", "a4", ""}, {"-o", "k.pdf", "--projector", "30cm"}},
        {"projector", "", "2mm", 1, {"12", "in", "a4", ""},
         {"-o", "k.pdf", "--projector", "--light", "--line-width", "2mm", "12", "in"}},
        {"projector", "", "--light", 0, {"30", "cm", "a4", ""},
         {"-o", "k.pdf", "--projector", "--line-width=--light", "30", "cm"}},
        {"projector", "", "0.01mm", 0, {"30", "cm", "a4", ""},
         {"-o", "k.pdf", "--projector", "--line-width", "0.01mm", "30", "cm"}},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.form) + " of " + c.fields[0] + " " + c.fields[1];
        const CommandFile wanted = command_file(c.command);
        const Json answer = parsed(plan_file_for_page(c.form, c.sheet, c.line_width, c.light,
                                                      c.fields[0], c.fields[1], c.fields[2],
                                                      c.fields[3], "", "", "", "", ""));
        if (!wanted.refusal.empty()) {
            ASSERT_NE(answer["refusal"], nullptr) << name << " is refused: " << wanted.refusal;
            EXPECT_EQ(answer["refusal"]->text, wanted.refusal) << name;
            continue;
        }
        ASSERT_EQ(answer["refusal"], nullptr) << name << ": " << answer["refusal"]->text;
        ASSERT_NE(answer["size"], nullptr) << name;
        const std::string bytes(reinterpret_cast<const char*>(plan_file_bytes()),
                                std::stoul(answer["size"]->text));
        EXPECT_TRUE(bytes == wanted.bytes) << name << ": " << bytes.size() << " bytes, the "
                                           << "command's " << wanted.bytes.size();
        EXPECT_EQ(answer["summary"]->text, wanted.summary) << name;
        std::vector<std::string> warnings;
        for (const Json& item : answer["warnings"]->items) warnings.push_back(item.text);
        EXPECT_EQ(warnings, wanted.warnings) << name;
    }
    const Json unknown = parsed(plan_file_for_page("pdf", "", "", 0, "30", "cm", "a4", "", "",
                                                   "", "", "", ""));
    ASSERT_NE(unknown["refusal"], nullptr);
    EXPECT_EQ(unknown["refusal"]->text, "no such file of the plan");
}

// The plan made once for the figures serves the map and the sheets of the same fields
// only: after a change of any one field, each answer is the one made afresh for the new
// fields (after a refusal, which keeps no plan), in whichever order they are asked for.
TEST(PlanPage, EachAnswerIsOfItsOwnFields) {
    const struct {
        const char *width, *paper, *knot;
    } cases[] = {{"30", "a4", ""}, {"45", "a4", ""}, {"45", "a3", ""}, {"45", "a3", "5m"},
                 {"30", "a4", ""}};
    using Answer = const char* (*)(const char*, const char*, const char*, const char*,
                                   const char*, const char*, const char*, const char*,
                                   const char*);
    const Answer answers[] = {plan_map_for_page, plan_for_page, plan_print_for_page};
    for (const auto& c : cases) {
        std::vector<std::string> got, fresh;
        for (Answer answer : answers)
            got.push_back(answer(c.width, "cm", c.paper, "", "", "", "", "", c.knot));
        for (Answer answer : answers) {
            plan_for_page("0", "cm", "a4", "", "", "", "", "", "");
            fresh.push_back(answer(c.width, "cm", c.paper, "", "", "", "", "", c.knot));
        }
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(got[i] == fresh[i]) << "answer " << i << " (map, figures, print) of "
                                            << c.width << " cm on " << c.paper << ", knot \""
                                            << c.knot << "\" is not of its own fields";
        }
        EXPECT_NE(got[0].find(std::string("spar ") + c.width + " cm"), std::string::npos);
    }
}

// Too many pages refuses the tiled plan, and says the other files can still be made; a
// request the command refuses makes none.
TEST(PlanPage, OnlyTheTilingsRefusalLeavesTheFiles) {
    const Json tiled = parsed(plan_for_page("20000", "mm", "a4", "", "", "", "", "", ""));
    ASSERT_NE(tiled["refusal"], nullptr);
    ASSERT_NE(tiled["files"], nullptr);
    EXPECT_EQ(tiled["files"]->text, "true");
    const Json read = parsed(plan_for_page("0", "mm", "a4", "", "", "", "", "", ""));
    ASSERT_NE(read["refusal"], nullptr);
    EXPECT_EQ(read["files"], nullptr);
    // The printed sheets are refused alike, never printed from a refused plan.
    for (const char* width : {"20000", "0"}) {
        const Json printed = parsed(plan_print_for_page(width, "mm", "a4", "", "", "", "", "", ""));
        ASSERT_NE(printed["refusal"], nullptr) << width;
        EXPECT_EQ(printed["tiles"], nullptr) << width;
    }
}

// The names the page offers are the command's own, from its tables, in their order.
TEST(PlanPage, OffersTheCommandsUnitsAndPapers) {
    const Json choices = parsed(plan_choices_for_page());
    ASSERT_NE(choices["units"], nullptr);
    ASSERT_NE(choices["papers"], nullptr);
    std::vector<std::string> units, papers, offered_units, offered_papers;
    for (const PlanUnit& unit : plan_units()) units.push_back(unit.name);
    for (const PlanPaper& paper : plan_papers()) papers.push_back(paper.name);
    for (const Json& item : choices["units"]->items) offered_units.push_back(item.text);
    for (const Json& item : choices["papers"]->items) offered_papers.push_back(item.text);
    EXPECT_EQ(offered_units, units);
    EXPECT_EQ(offered_papers, papers);
    EXPECT_EQ(units.front(), "mm");
    EXPECT_EQ(papers.front(), "a4");
}

} // namespace
