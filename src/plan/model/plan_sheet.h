// What a plan's sheet shows of the kite, in millimetres from A: its lines by kind and its
// labels placed. One description, which the PDF's tiles draw with cairo and the SVG
// writes as its named groups, so that the two never disagree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plan/model/plan_document.h"
#include "plan/model/plan_figures.h"
#include "plan/model/plan_layout.h"

// The kinds of line, each drawn in its own way and, in the SVG, in its own group.
enum class SheetLine {
    Cut,     // the cut line outside the finished edge: the sail's, and the port's inside its rim
    Edge,    // the finished edge of the sail
    CutEdge, // a cut line on the finished edge (no hem, or a port too small for one): one line
    Centre,  // the spine and spar as centre lines
    Mark,    // B, the port's rim and cross, the bridle points, the grain arrow
    Fine,    // the port's centre cross, and leaders from a label to what it names
    Align,   // the alignment crosses in the bands a tile shares with its neighbours
};

// A line of this kind as every writer draws it: its width, its dashes (empty when
// solid), and whether its corners are round.
struct LineStyle {
    double width;
    std::vector<double> dashes;
    bool round_joins;
};
LineStyle line_style(SheetLine kind);

// The grain line, top and foot: beside the spine in the sail's lower part, from 15 % to
// 60 % of B-C down, a quarter of the way out to D, where the sail is wide enough for it
// at any size. The sheets draw the grain arrow on it.
std::array<PlanPoint, 2> grain_line(const PlanShape& shape);

// The points a builder marks on the cloth, or a machine drills: B, the upper and lower
// bridle points and the port's centre. The sheets draw a mark at each.
std::array<PlanPoint, 4> marked_points(const PlanShape& shape);

// A line through its points; a dashed one starts `dash_offset` mm into its dashes, so that
// a run cut out of a longer line keeps the dashes it has there.
struct SheetPath {
    SheetLine kind;
    std::vector<PlanPoint> points;
    bool closed;
    double dash_offset = 0;
};

struct SheetCircle {
    SheetLine kind;
    PlanPoint centre;
    double radius;
};

// A label with its top left corner at `at`, `size` mm high (the font's size); its box
// as measured, and where its first line's baseline lies under its top.
struct SheetText {
    PlanPoint at;
    std::string text;
    double size;
    bool bold;
    double width, height, baseline;
};

// The text with its top left corner at `at`, measured by text_size.
SheetText sheet_text(PlanPoint at, const std::string& text, double size, bool bold = false);

struct KiteSheet {
    std::vector<SheetPath> paths;
    std::vector<SheetCircle> circles;
    std::vector<SheetText> texts;
};

// The kite's sheet for the part of it within `bounds` (a tile's frame, or the whole
// sheet): every line, and each label whose point lies within `bounds`, placed wholly
// inside `room` (bounds less the bands shared with neighbours) clear of the others, with
// a leader when it stands away from its point, and clear of the boxes `avoid` (the
// pattern pieces') where it can. Text is measured by text_size.
KiteSheet kite_sheet(const PlanShape& shape, const PlanFigures& figures,
                     const PlanBox& bounds, const PlanBox& room, const std::vector<PlanBox>& avoid = {});

// A pattern piece as the tiles and the one sheet draw it beside the sail: where the
// piece's own (0, 0) stands in the kite's millimetres, the box that it and its name
// take, and its name ("corner patch at A: cut 1"), which stands on the box's top.
struct PiecePlace {
    PlanPoint at;
    PlanBox room;
    std::string label;
};

// A piece's name as the sheets label it: "corner patch at A: cut 1".
std::string piece_label(const PlanPatch& patch);

// The pieces in the order listed, each at the first place by rows from the top inside
// the sail's cut box and its letters' room that is clear of its cut line, its letters and
// labels and the pieces placed; failing that, in columns to the right of the sail, each
// column no lower than the sail's cut line or 200 mm, but for its first piece. The one
// placing every sheet draws.
std::vector<PiecePlace> place_pieces(const PlanShape& shape, const PlanFigures& figures,
                                     const std::vector<PlanPatch>& patches);

// The boxes the plan's pieces take, as the tiling keeps the tiles they fall on.
std::vector<PlanBox> piece_rooms(const PlanDocument& plan);

// A piece's lines in its own millimetres, closed: its cut lines (Cut), then its finished
// edges (Edge); a cut line lying on a finished edge (no hem, or the port's rim where the
// port takes none) is one line (CutEdge), in the cut lines' place.
std::vector<SheetPath> piece_lines(const PlanPatch& patch);

// The pieces whose boxes meet `bounds`: each one's lines (piece_lines); and the name of
// each whose box's corner lies within `bounds`, placed wholly inside `room` clear of
// `others` (the sail's labels).
KiteSheet pieces_sheet(const PlanDocument& plan, const PlanBox& bounds, const PlanBox& room,
                       const std::vector<SheetText>& others);

// Whether any line of the sheet passes through the box.
bool lines_within(const KiteSheet& sheet, const PlanBox& box);

// The part of the sheet that `box` shows: each path cut to its runs within the box, a
// dashed run starting as far into its dashes as it lies along the whole path (a solid
// closed path's run through its first point stays one run, so its corner keeps its join),
// a path wholly inside kept as it is; each circle whose line passes through the box,
// whole; the text as it is.
KiteSheet sheet_within(const KiteSheet& sheet, const PlanBox& box);

// What a line of this kind, `length` mm long and starting `offset` mm into its dashes,
// draws: the stretches [from, to] along it that its dashes cover, in order (PDF's and
// SVG's rule: an odd number of dashes repeated twice over). A solid line's one stretch
// is the whole line.
struct Stretch {
    double from, to;
};
std::vector<Stretch> dash_stretches(SheetLine kind, double length, double offset);

// The path's dashes as runs of points, a dash round a corner through the corner; a solid
// path's one run, its points (the first again at the end when it is closed).
std::vector<std::vector<PlanPoint>> path_dashes(const SheetPath& path);

// The legend of the line kinds as the pages draw them: the kind and its name, and
// whether it is the legend's with a hem or without one (a kind both have is in both).
struct LegendEntry {
    SheetLine kind;
    const char* name;
    bool with_hem, without_hem;
};
extern const LegendEntry PLAN_LEGEND[5];

// Text on a page, its top left corner at `text.at` in a frame turned about `pivot` by
// `turns` quarter turns (1 clockwise, -1 anticlockwise); unturned text has its pivot at
// the sheet's top left.
struct PageText {
    PlanPoint pivot;
    int turns;
    SheetText text;
};

// What a page shows around the kite, in the sheet's millimetres: lines (the legend's),
// solid boxes (the bars) and its text.
struct PageMargins {
    std::vector<SheetPath> paths;
    std::vector<PlanBox> solids;
    std::vector<PageText> texts;
};

// The 100 mm and 4 in bars from (x, y), each labelled after its end, the second 7 mm
// under the first: what a builder measures to check the print's scale.
void add_calibration_bars(PageMargins& margins, double x, double y);

// The legend of the line kinds the plan draws (with a hem its cut line and finished edge,
// without one the line cut on the finished edge), from (x, y) down in rows `row` apart:
// each kind's sample, 10 mm wide, and its name after it. The marks' sample is a mark,
// a bar with a ring on it, so that it never looks like a line of the sail.
void add_legend(PageMargins& margins, const PlanShape& shape, double x, double y, double row);

// The upright bar (a box 100 mm high) with "100 mm" turned along its left side, its
// label's top 2.5 mm left of the bar: what a builder measures to check the print's
// scale from top to foot.
void add_upright_bar(PageMargins& margins, const PlanBox& bar);

// What every page ends with: the 100 mm and 4 in bars under the frame, the upright bar
// beside it with its label, and `made` turned along the foot of the right margin.
void add_page_end(PageMargins& margins, const PlanTiling& tiling, const std::string& made);

// The grey of the bands a tile shares with its neighbours (0 black, 1 white).
constexpr double PLAN_BAND_GREY = 0.9;
// A tile's frame, where the page is trimmed: its line's width and grey.
constexpr double PLAN_FRAME_LINE = 0.15;
constexpr double PLAN_FRAME_GREY = 0.5;

// The cross in a circle around (0, 0) that marks where the bands two tiles share meet
// on both pages: alike on every tile of the plan, as large as its overlap allows.
KiteSheet alignment_cross(const PlanTiling& tiling);

// What every tile's margins show alike: the plan's title, the legend of the line kinds
// and the page's end (the bars, the upright bar, the day made). One description for all
// the tiles, which the PDF draws once and shows on each.
PageMargins tile_margins_shared(const PlanDocument& plan);

// A tile's page as both the PDF and the page's print draw it: the kite's part within the
// frame (kite coordinates, moved onto the sheet by `shift`), its lines cut a little
// outside the frame, where the writers clip them, over the shaded bands and under their
// alignment crosses (kite coordinates too); in the margins the tile's name, the kept neighbours' names on their
// sides and a note when no line crosses it, and what every tile's margins show
// (tile_margins_shared). The pieces beside the sail are drawn as the sail's lines.
struct TileSheet {
    KiteSheet kite;
    KiteSheet pieces; // the pattern pieces beside the sail that fall on this tile
    PlanPoint shift;
    std::vector<PlanBox> bands;
    std::vector<PlanPoint> crosses; // where the alignment_cross stands in the bands
    PageMargins margins; // this tile's own
    PageMargins shared;  // tile_margins_shared
};
TileSheet tile_sheet(const PlanDocument& plan, long long row, long long column);
