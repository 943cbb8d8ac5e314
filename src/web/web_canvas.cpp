// The page's canvas. The picture is scaled by the shared sharp scaler straight to the
// canvas's size in device pixels, so that the page shows exactly what the window shows
// at that size. A new picture is scaled and put only where its rows changed; the page
// asks for the whole again when the canvas's size changes (web_redraw). Nothing is
// drawn while nothing changes.
#include "web/web_canvas.h"

#include <emscripten.h>

#include <vector>

#include "shared/sharp_scale.h"
#include "shared/picture_change.h"
#include "shared/redraw.h"
#include "web/web_page.h"

static std::vector<uint32_t> canvas_pixels; // R, G, B, A bytes, as the canvas holds them

// Draws what is due of the shown picture: the rows that changed, or all of it.
static void draw_canvas() {
    const int width = page_canvas_width(), height = page_canvas_height();
    if (!picture_taken() || width <= 0 || height <= 0) {
        drop_redraw();
        return;
    }
    const HostPicture picture = taken_picture();
    const Redraw due = take_redraw(width, height);
    if (due.whole) {
        canvas_pixels.resize(static_cast<size_t>(width) * height);
        sharp_scale(picture, canvas_pixels.data(), width, height, width, PixelLayout::RgbaBytes);
        page_put_image(canvas_pixels.data(), width, height, 0, height);
        return;
    }
    const RowSpan rows = sharp_scale_rows(picture, canvas_pixels.data(), width, height, width,
                                          due.top, due.bottom, PixelLayout::RgbaBytes);
    if (rows.first < rows.last)
        page_put_image(canvas_pixels.data(), width, height, rows.first, rows.last);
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
