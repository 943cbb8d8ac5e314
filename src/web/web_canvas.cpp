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

// The text cursor's row at the last wait, 1-25, and the picture rows it shows.
static int cursor_row = 1;
constexpr int TEXT_ROW_PIXELS = PICTURE_HEIGHT / HOST_TEXT_ROWS;

// Tells the page where the picture stands on a canvas of this size, by the scaler's own
// rule: its frame and the canvas rows that show the cursor's row.
static void place_picture(int width, int height) {
    const PictureFrame frame = picture_frame(width, height);
    const RowSpan row = sharp_scale_span(width, height, (cursor_row - 1) * TEXT_ROW_PIXELS,
                                         cursor_row * TEXT_ROW_PIXELS);
    page_place_picture(frame.x, frame.y, frame.width, frame.height, row.first, row.last);
}

// Draws what is due of the shown picture (the rows that changed, or all of it), and
// places it.
static void draw_canvas() {
    const int width = page_canvas_width(), height = page_canvas_height();
    if (!picture_taken() || width <= 0 || height <= 0) {
        drop_redraw();
        return;
    }
    const HostPicture picture = taken_picture();
    const PictureRows due = take_redraw(width, height);
    if (due.whole)
        put_rows(picture, width, height, RowSpan{0, height});
    else if (due.top < due.bottom)
        put_rows(picture, width, height, sharp_scale_span(width, height, due.top, due.bottom));
    place_picture(width, height);
}

void show_picture(const HostScreen& screen) {
    take_picture_to_draw(screen.picture);
    cursor_row = screen.cursor_row;
    draw_canvas();
}

// The canvas's size changed (which also cleared it): the whole picture again. Called by
// the page during a run and after its end too (the ended run's module stays for it).
extern "C" EMSCRIPTEN_KEEPALIVE void web_redraw() {
    redraw_whole();
    draw_canvas();
}
