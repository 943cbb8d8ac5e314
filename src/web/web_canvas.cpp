// The page's canvas. The picture is scaled by the shared sharp scaler straight to the
// canvas's size in device pixels, so that the page shows exactly what the window shows
// at that size. A new picture is scaled and put only where its rows changed (the canvas
// keeps the rest); the page asks for the whole again when the canvas's size changes
// (web_redraw). Nothing is drawn while nothing changes.
#include "web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "shared/sharp_scale.h"
#include "shared/picture_change.h"
#include "shared/redraw.h"
#include "web/web_page.h"

// About 256 KiB of R, G, B, A bytes, as the canvas holds them: the output is scaled and
// put a band of rows at a time, so that the page never holds a whole canvas-sized copy
// (touching megabytes of fresh memory was most of the program's work before its first
// frame).
constexpr int BAND_PIXELS = 1 << 16;
static std::vector<uint32_t> band_pixels;

// Scales and puts the output rows `rows` of the canvas.
static void put_rows(const HostPicture& picture, int width, int height, RowSpan rows) {
    const int band_rows = std::max(1, BAND_PIXELS / width);
    if (band_pixels.size() < static_cast<size_t>(band_rows) * width)
        band_pixels.resize(static_cast<size_t>(band_rows) * width);
    for (int top = rows.first; top < rows.last; top += band_rows) {
        const RowSpan band{top, std::min(rows.last, top + band_rows)};
        sharp_scale_band(picture, band_pixels.data(), width, height, width, band,
                         PixelLayout::RgbaBytes);
        page_put_image(band_pixels.data(), width, band.last - band.first, band.first);
    }
}

// Draws what is due of the shown picture: the rows that changed, or all of it.
static void draw_canvas() {
    const int width = page_canvas_width(), height = page_canvas_height();
    if (!picture_taken() || width <= 0 || height <= 0) {
        drop_redraw();
        return;
    }
    const HostPicture picture = taken_picture();
    const PictureRows due = take_redraw(width, height);
    put_rows(picture, width, height,
             due.whole ? RowSpan{0, height} : sharp_scale_span(width, height, due.top, due.bottom));
}

void show_picture(const HostPicture& picture) {
    take_picture_to_draw(picture);
    if (redraw_due()) draw_canvas();
}

// The canvas's size changed (which also cleared it): the whole picture again.
extern "C" EMSCRIPTEN_KEEPALIVE void web_redraw() {
    redraw_whole();
    draw_canvas();
}

const uint32_t* last_picture_rgba() {
    static std::vector<uint32_t> rgba(PICTURE_WIDTH * PICTURE_HEIGHT);
    const HostPicture picture = taken_picture();
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
        for (int x = 0; x < PICTURE_WIDTH; ++x)
            rgba[y * PICTURE_WIDTH + x] =
                stored_pixel(picture_rgb(picture, x, y), PixelLayout::RgbaBytes);
    return rgba.data();
}
