/*
 * Holds a copy of the attributes and palette last taken, and compares each new picture with it row
 * by row, so that a change comes back as one span.
 */
#include "shared/picture_change.h"

#include <array>
#include <cstring>

static std::array<uint8_t, PICTURE_WIDTH * PICTURE_HEIGHT> shown_attributes;
static std::array<uint32_t, 16> shown_rgb;
static bool taken;

static bool row_differs(const HostPicture& picture, int row) {
    const size_t at = static_cast<size_t>(row) * PICTURE_WIDTH;
    return std::memcmp(picture.attributes + at, shown_attributes.data() + at, PICTURE_WIDTH) != 0;
}

PictureRows take_picture_change(const HostPicture& picture) {
    if (!taken || picture.rgb != shown_rgb) {
        std::memcpy(shown_attributes.data(), picture.attributes, shown_attributes.size());
        shown_rgb = picture.rgb;
        taken = true;
        return {true, 0, PICTURE_HEIGHT};
    }
    // Changes in rows 5 and 9 alone give [5, 10), the unchanged rows between included.
    int top = 0, bottom = PICTURE_HEIGHT;
    while (top < bottom && !row_differs(picture, top)) ++top;
    // Past this check row `top` is known to differ, which stops the loop below without a bounds
    // test.
    if (top == bottom) return {false, 0, 0};
    while (!row_differs(picture, bottom - 1)) --bottom;
    const size_t from = static_cast<size_t>(top) * PICTURE_WIDTH;
    std::memcpy(shown_attributes.data() + from, picture.attributes + from,
                static_cast<size_t>(bottom - top) * PICTURE_WIDTH);
    return {false, top, bottom};
}

bool picture_taken() { return taken; }

// Points into the kept copy, so a later take or forget changes the attributes seen through it.
HostPicture taken_picture() { return {shown_attributes.data(), shown_rgb}; }

void forget_picture() {
    shown_attributes.fill(0);
    shown_rgb = {};
    taken = false;
}
