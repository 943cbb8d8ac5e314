// The sharp scaler in one pass. The look is that of two steps: the picture enlarged by
// whole factors (nearest neighbour), then smoothed to the frame's size by a linear
// filter as a graphics card does it. Neither step's picture is ever built: each output
// column and row knows from a table which one or two picture columns or rows it shows
// and how much of the second, so a picture row is scaled across once and the rows
// between are copies or blends of two scaled rows.
#include "shared/sharp_scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The largest whole factor, as a window that builds the enlarged picture needs one to
// bound its memory. It changes nothing up to frames of 10240 x 5600 pixels, well past
// the largest displays; in a larger frame the smooth step enlarges instead of shrinking,
// and the pixel edges soften over more than one output pixel.
constexpr int LARGEST_FACTOR = 16;

// Blend weights are in 1/4096ths: with 256ths the rounding of the scaled rows and the
// two rounded weights together could come out two steps off the exact blend.
constexpr int WEIGHT_BITS = 12;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;

// One output column or row: it shows picture column or row `source`, blended with the
// next one by `weight` / WEIGHT_ONE; weight 0 is no blend.
struct Tap {
    int source;
    int weight;
};

// The tables for the last output size asked for.
static int tables_width = -1, tables_height = -1;
static PictureFrame scale_frame;
static std::vector<Tap> column_taps, row_taps;

// The scaled picture rows held: a row is kept in the slot of its parity, so that the
// two rows one output row blends (always neighbours) never push each other out.
static std::vector<uint32_t> scaled_rows[2];
static int scaled_row_source[2];

PictureFrame picture_frame(int output_width, int output_height) {
    PictureFrame frame{0, 0, output_width, output_height};
    if (output_width * 3 > output_height * 4)
        frame.width = output_height * 4 / 3;
    else
        frame.height = output_width * 3 / 4;
    frame.x = (output_width - frame.width) / 2;
    frame.y = (output_height - frame.height) / 2;
    return frame;
}

static int whole_factor(int size, int unit) {
    return std::clamp((size + unit - 1) / unit, 1, LARGEST_FACTOR);
}

// The tap of output pixel `i` of `size` along an axis of `unit` picture pixels enlarged
// `factor` times. The filter samples the enlarged picture at
// (i + 0.5) * enlarged / size - 0.5, between its texels t and t + 1, both clamped to the
// edge; held in whole numbers as numerator / (2 * size) so that no rounding creeps in.
static Tap tap_at(int i, int size, int unit, int factor) {
    const int64_t enlarged = int64_t(unit) * factor;
    const int64_t numerator = (2 * int64_t(i) + 1) * enlarged - size;
    const int64_t denominator = 2 * int64_t(size);
    if (numerator < 0) return {0, 0};
    const int64_t texel = numerator / denominator;
    if (texel >= enlarged - 1) return {unit - 1, 0};
    const int64_t remainder = numerator % denominator;
    const int weight = int((remainder * 2 * WEIGHT_ONE + denominator) / (2 * denominator));
    const int first = int(texel / factor), second = int((texel + 1) / factor);
    if (first == second || weight == 0) return {first, 0};
    if (weight == WEIGHT_ONE) return {second, 0};
    return {first, weight};
}

static std::vector<Tap> taps_along(int size, int unit) {
    const int factor = whole_factor(size, unit);
    std::vector<Tap> taps(size);
    for (int i = 0; i < size; ++i)
        taps[i] = tap_at(i, size, unit, factor);
    return taps;
}

static void prepare_tables(int width, int height) {
    if (width == tables_width && height == tables_height) return;
    scale_frame = picture_frame(width, height);
    column_taps = taps_along(scale_frame.width, PICTURE_WIDTH);
    row_taps = taps_along(scale_frame.height, PICTURE_HEIGHT);
    for (std::vector<uint32_t>& row : scaled_rows)
        row.assign(scale_frame.width, 0);
    tables_width = width;
    tables_height = height;
}

uint32_t stored_pixel(uint32_t rgb, PixelLayout layout) {
    if (layout == PixelLayout::Argb8888) return 0xFF000000u | rgb;
    const uint8_t bytes[4] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
    uint32_t pixel;
    std::memcpy(&pixel, bytes, 4);
    return pixel;
}

// Two of a pixel's four bytes (bits 0-7 and 16-23) spread 32 bits apart, so that one
// multiplication weighs both with room to spare.
static uint64_t spread(uint32_t bytes) {
    return (bytes & 0xFFu) | (uint64_t(bytes & 0xFF0000u) << 16);
}

// The two bytes of spread lanes, each rounded to its bits 0-7, back in place.
static uint32_t gather(uint64_t lanes) {
    return uint32_t(lanes & 0xFFu) | uint32_t((lanes >> 16) & 0xFF0000u);
}

// Bytes 0 and 2 of two pixels blended, rounded to nearest.
static uint32_t blend_pair(uint32_t a, uint32_t b, int weight) {
    constexpr uint64_t HALF = (uint64_t(1) << (WEIGHT_BITS - 1)) * 0x100000001u;
    const uint64_t sum = spread(a) * uint64_t(WEIGHT_ONE - weight) + spread(b) * uint64_t(weight);
    return gather((sum + HALF) >> WEIGHT_BITS);
}

// Every byte of two pixels blended, whatever the layout: opaque stays opaque. A pixel
// blended with itself would come out as it is (the weights sum to one and the rounding
// adds less than one), so it is taken as it is: uniform areas cost a copy.
static uint32_t blend(uint32_t a, uint32_t b, int weight) {
    if (a == b) return a;
    return blend_pair(a, b, weight) | blend_pair(a >> 8, b >> 8, weight) << 8;
}

// Picture row `source` scaled across the frame, in the layout's pixels.
static const uint32_t* scaled_row(const uint8_t* attributes, const uint32_t* colours,
                                  int source) {
    std::vector<uint32_t>& row = scaled_rows[source & 1];
    if (scaled_row_source[source & 1] == source) return row.data();
    const uint8_t* line = attributes + source * PICTURE_WIDTH;
    for (int x = 0; x < scale_frame.width; ++x) {
        const Tap tap = column_taps[x];
        const uint32_t first = colours[line[tap.source] & 15];
        row[x] = tap.weight == 0 ? first
                                 : blend(first, colours[line[tap.source + 1] & 15], tap.weight);
    }
    scaled_row_source[source & 1] = source;
    return row.data();
}

// Two scaled rows blended. A picture pixel spans several output columns, so a pair of
// pixels is often the last pair again, and so is its blend.
static void blend_rows(const uint32_t* first, const uint32_t* second, int weight,
                       uint32_t* out) {
    uint32_t last_first = ~first[0], last_second = 0, last = 0;
    for (int x = 0; x < scale_frame.width; ++x) {
        if (first[x] != last_first || second[x] != last_second) {
            last_first = first[x];
            last_second = second[x];
            last = blend(last_first, last_second, weight);
        }
        out[x] = last;
    }
}

static void fill_black(uint32_t* out, int count, uint32_t black) {
    std::fill(out, out + count, black);
}

// One output row of the frame, its letterbox sides included.
static void write_frame_row(const HostPicture& picture, const uint32_t* colours, uint32_t* out,
                            int width, Tap tap, uint32_t black) {
    fill_black(out, scale_frame.x, black);
    uint32_t* middle = out + scale_frame.x;
    const uint32_t* first = scaled_row(picture.attributes, colours, tap.source);
    if (tap.weight == 0) {
        std::memcpy(middle, first, scale_frame.width * sizeof(uint32_t));
    } else {
        const uint32_t* second = scaled_row(picture.attributes, colours, tap.source + 1);
        blend_rows(first, second, tap.weight, middle);
    }
    fill_black(middle + scale_frame.width, width - scale_frame.x - scale_frame.width, black);
}

// Whether output row `tap` shows any of the picture rows [top, bottom).
static bool shows_rows(Tap tap, int top, int bottom) {
    const int last = tap.source + (tap.weight == 0 ? 0 : 1);
    return last >= top && tap.source < bottom;
}

RowSpan sharp_scale_span(int width, int height, int top, int bottom) {
    RowSpan span{0, 0};
    if (width <= 0 || height <= 0) return span;
    prepare_tables(width, height);
    for (int row = 0; row < scale_frame.height && scale_frame.width > 0; ++row) {
        if (!shows_rows(row_taps[row], top, bottom)) continue;
        if (span.first == span.last) span.first = scale_frame.y + row;
        span.last = scale_frame.y + row + 1;
    }
    return span;
}

void sharp_scale_band(const HostPicture& picture, uint32_t* out, int width, int height, int pitch,
                      RowSpan rows, PixelLayout layout) {
    if (width <= 0 || height <= 0) return;
    prepare_tables(width, height);
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i)
        colours[i] = stored_pixel(picture.rgb[i], layout);
    const uint32_t black = stored_pixel(0, layout);
    scaled_row_source[0] = scaled_row_source[1] = -1; // the picture may have changed
    const bool frame_shown = scale_frame.width > 0;
    for (int y = rows.first; y < rows.last; ++y, out += pitch) {
        const int row = y - scale_frame.y;
        if (frame_shown && row >= 0 && row < scale_frame.height)
            write_frame_row(picture, colours, out, width, row_taps[row], black);
        else
            fill_black(out, width, black);
    }
}

RowSpan sharp_scale_rows(const HostPicture& picture, uint32_t* out, int width, int height,
                         int pitch, int top, int bottom, PixelLayout layout) {
    const RowSpan span = sharp_scale_span(width, height, top, bottom);
    sharp_scale_band(picture, out + int64_t(span.first) * pitch, width, height, pitch, span,
                     layout);
    return span;
}

void sharp_scale(const HostPicture& picture, uint32_t* out, int width, int height, int pitch,
                 PixelLayout layout) {
    sharp_scale_band(picture, out, width, height, pitch, {0, height}, layout);
}
