// The sharp scaler: the 640 x 350 picture at any output size, as every host shows it.
// Each picture pixel is enlarged by whole factors to cover the largest 4:3 area that
// fits, and one smooth last step brings it to that area's exact size, so that every
// pixel comes out the same size with only its edges blended. Black around the area.
#pragma once

#include <cstdint>

#include "host/host.h"

// Where the picture goes in an output of this size: the largest 4:3 area, centred.
struct PictureFrame {
    int x, y, width, height;
};
PictureFrame picture_frame(int output_width, int output_height);

// How a pixel is stored: one uint32_t 0xAARRGGBB, or the bytes R, G, B, A in memory
// order (as a canvas holds them).
enum class PixelLayout { Argb8888, RgbaBytes };

// An opaque pixel of colour 0xRRGGBB as the layout stores it.
uint32_t stored_pixel(uint32_t rgb, PixelLayout layout);

// The output rows [first, last); empty when first == last.
struct RowSpan {
    int first, last;
};

// Writes the picture, scaled and letterboxed, into `out`: `width` x `height` opaque
// pixels, rows `pitch` pixels apart.
void sharp_scale(const HostPicture& picture, uint32_t* out, int width, int height, int pitch,
                 PixelLayout layout = PixelLayout::Argb8888);

// The output rows that show picture rows [top, bottom): after a change to those picture
// rows, the rest of an earlier output stays right as it is.
RowSpan sharp_scale_span(int width, int height, int top, int bottom);

// Writes output rows [rows.first, rows.last) of the whole `width` x `height` output, as
// sharp_scale writes them, into `out`, which holds row rows.first: an output can be made
// a band of rows at a time in a small buffer.
void sharp_scale_band(const HostPicture& picture, uint32_t* out, int width, int height, int pitch,
                      RowSpan rows, PixelLayout layout = PixelLayout::Argb8888);

// Writes only the output rows that show picture rows [top, bottom) (their black sides
// included), as sharp_scale writes them, and gives their span (sharp_scale_span).
RowSpan sharp_scale_rows(const HostPicture& picture, uint32_t* out, int width, int height,
                         int pitch, int top, int bottom,
                         PixelLayout layout = PixelLayout::Argb8888);
