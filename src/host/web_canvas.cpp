// The page's canvas. The picture is scaled by the shared sharp scaler straight to the
// canvas's size in device pixels and put on it whole, so that the page shows exactly
// what the window shows at that size. The page asks for a redraw when the canvas's
// size changes (web_redraw); nothing is drawn while nothing changes.
#include "host/web_canvas.h"

#include <emscripten.h>

#include <array>
#include <cstring>
#include <vector>

#include "host/sharp_scale.h"
#include "host/web_page.h"

static std::array<uint8_t, PICTURE_WIDTH * PICTURE_HEIGHT> shown_attributes;
static std::array<uint32_t, 16> shown_rgb;
static bool picture_shown;
static std::vector<uint32_t> canvas_pixels; // R, G, B, A bytes, as the canvas holds them

static void draw_canvas() {
    const int width = page_canvas_width(), height = page_canvas_height();
    if (!picture_shown || width <= 0 || height <= 0)
        return;
    canvas_pixels.resize(static_cast<size_t>(width) * height);
    sharp_scale({shown_attributes.data(), shown_rgb}, canvas_pixels.data(), width, height, width,
                PixelLayout::RgbaBytes);
    page_put_image(canvas_pixels.data(), width, height);
}

void show_picture(const HostPicture& picture) {
    if (picture_shown && picture.rgb == shown_rgb &&
        std::memcmp(picture.attributes, shown_attributes.data(), shown_attributes.size()) == 0)
        return;
    std::memcpy(shown_attributes.data(), picture.attributes, shown_attributes.size());
    shown_rgb = picture.rgb;
    picture_shown = true;
    draw_canvas();
}

// The canvas's size changed: the picture again at the new size.
extern "C" EMSCRIPTEN_KEEPALIVE void web_redraw() { draw_canvas(); }
