// Flood fill: runs of non-border pixels, painted row by row, with the rows still to be
// examined kept as spans in a queue of fixed capacity.
#include <algorithm>
#include <cstdint>

#include "display/draw.h"
#include "failure/run_error.h"

int fill_queue_capacity = FILL_QUEUE_CAPACITY;
int fill_queue_peak = 0;
void (*flood_fill_watch)(int x, int y, int paint, int border, bool done) = nullptr;

enum class FillDirection : uint8_t { Up, Down };

// A piece of a row whose neighbouring row in `direction` is still to be examined.
struct FillSpan {
    int16_t x, y, width;
    FillDirection direction;
};

// The pending spans of the fill under way: a ring, oldest out first, over the first
// `capacity` spans of span_block.
struct SpanQueue {
    int capacity, head, count;
};

// A run found by a scan: columns first..last, and whether painting it changed a pixel.
struct FillRun {
    bool found;
    int first, last;
    bool changed;
};

// The one block of spans that every fill takes in turn.
static FillSpan span_block[FILL_QUEUE_CAPACITY];
static SpanQueue span_queue;
static Attribute fill_paint;
static Attribute fill_border;

static void start_queue() {
    fill_queue_peak = 0;
    if (fill_queue_capacity < 2)
        fail(OUT_OF_MEMORY, FailSite::FillStart);
    // Tests only ever lower the capacity; the block holds no more than its size.
    span_queue.capacity = std::min(fill_queue_capacity, FILL_QUEUE_CAPACITY);
    span_queue.head = 0;
    span_queue.count = 0;
}

static void append_span(int x, int y, int width, FillDirection direction) {
    SpanQueue& queue = span_queue;
    if (queue.count == queue.capacity)
        fail(OUT_OF_MEMORY, FailSite::FillQueue);
    int slot = queue.head + queue.count;
    if (slot >= queue.capacity)
        slot -= queue.capacity;
    span_block[slot] = {static_cast<int16_t>(x), static_cast<int16_t>(y),
                         static_cast<int16_t>(width), direction};
    queue.count += 1;
    fill_queue_peak = std::max(fill_queue_peak, queue.count);
}

static FillSpan take_span() {
    SpanQueue& queue = span_queue;
    FillSpan span = span_block[queue.head];
    queue.head = queue.head + 1 == queue.capacity ? 0 : queue.head + 1;
    queue.count -= 1;
    return span;
}

static Attribute* row_address(int y) { return display.pixels.data() + y * SCREEN_WIDTH; }

// Paints the run of non-border pixels from column `first` (not a border pixel) in
// direction `step` (+1 or -1), up to the next border pixel or column `end`, and returns
// its far column; `changed` becomes true when one of its pixels held another attribute.
static int paint_run(Attribute* row, int first, int end, int step, bool& changed) {
    int x = first;
    for (;;) {
        changed |= row[x] != fill_paint;
        row[x] = fill_paint;
        if (x == end || row[x + step] == fill_border)
            return x;
        x += step;
    }
}

// The first run that starts among the `count` columns from x on, painted. A run that
// held nothing but the paint is painted too, which changes nothing, and counts as
// unchanged.
static FillRun scan_right(int x, int y, int count) {
    Attribute* row = row_address(y);
    int x_max = SCREEN_AREA.x_max;
    int search_last = std::min(x + count - 1, x_max);
    while (x <= search_last && row[x] == fill_border)
        ++x;
    if (x > search_last)
        return {false, 0, 0, false};
    bool changed = false;
    int last = paint_run(row, x, x_max, 1, changed);
    return {true, x, last, changed};
}

// The run that continues leftwards from column s - 1, painted; empty when s - 1 is a
// border pixel or off the screen (first = s then).
static FillRun scan_left(int s, int y) {
    Attribute* row = row_address(y);
    int x_min = SCREEN_AREA.x_min;
    if (s - 1 < x_min || row[s - 1] == fill_border)
        return {false, s, s - 1, false};
    bool changed = false;
    int first = paint_run(row, s - 1, x_min, -1, changed);
    return {true, first, s - 1, changed};
}

static FillDirection opposite(FillDirection direction) {
    return direction == FillDirection::Up ? FillDirection::Down : FillDirection::Up;
}

// Examines the row beside the span, paints its runs and queues what is left to look at.
static void process_span(FillSpan span) {
    int ny = span.direction == FillDirection::Up ? span.y - 1 : span.y + 1;
    if (!on_screen(span.x, ny))
        return;
    int q = span.x + span.width - 1;
    FillRun run = scan_right(span.x, ny, span.width);
    if (!run.found)
        return;
    FillRun left = scan_left(run.first, ny);
    int left_width = run.first - left.first;
    int run_width = run.last - run.first + 1;
    if (left.changed && left_width >= 2)
        append_span(left.first, ny, left_width, opposite(span.direction));
    if (left.changed || run.changed)
        append_span(left.first, ny, left_width + run_width, span.direction);
    while (run.last < q) {
        run = scan_right(run.last + 1, ny, q - run.last);
        if (!run.found)
            return;
        if (run.changed)
            append_span(run.first, ny, run.last - run.first + 1, span.direction);
    }
    // The run reaches past the span: the row the span came from is looked at again
    // there, less the column diagonally beside the span's end.
    if (run.last >= q + 2)
        append_span(q + 2, ny, run.last - q - 1, opposite(span.direction));
}

// The fill itself, as flood_fill promises it; flood_fill adds only the watch calls.
static void fill_area(int x, int y, int paint, int border) {
    require_graphics_mode();
    ScreenPoint seed = resolve_point(x, y);
    display.last_point = seed;
    start_queue();
    if (!on_screen(seed.x, seed.y))
        return;
    fill_paint = drawn_attribute(paint, display.foreground);
    fill_border = drawn_attribute(border, fill_paint);
    FillRun run = scan_right(seed.x, seed.y, 1);
    if (!run.found)
        return;
    FillRun left = scan_left(run.first, seed.y);
    int width = run.last - left.first + 1;
    append_span(left.first, seed.y, width, FillDirection::Down);
    // The upward half of the seed row is processed at once, not through the queue.
    process_span({static_cast<int16_t>(left.first), seed.y, static_cast<int16_t>(width),
                  FillDirection::Up});
    while (span_queue.count > 0)
        process_span(take_span());
}

void flood_fill(int x, int y, int paint, int border) {
    if (flood_fill_watch)
        flood_fill_watch(x, y, paint, border, false);
    fill_area(x, y, paint, border);
    if (flood_fill_watch)
        flood_fill_watch(x, y, paint, border, true);
}
