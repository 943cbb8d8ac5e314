/*
 * Fits the largest centred 4:3 rectangle into an output size, in whole pixels.
 */
#include "host/sharp_scale.h"

PictureFrame picture_frame(int output_width, int output_height) {
    PictureFrame frame{0, 0, output_width, output_height};
    // Cross-multiplying avoids a rounded ratio: 1920 x 1080 gives 5760 > 4320, so width 1440, x
    // 240.
    if (output_width * 3 > output_height * 4)
        frame.width = output_height * 4 / 3;
    else
        frame.height = output_width * 3 / 4;
    frame.x = (output_width - frame.width) / 2;
    frame.y = (output_height - frame.height) / 2;
    return frame;
}

void sharp_scale(const HostPicture&, uint32_t*, int, int, int, PixelLayout) {}
