// Indexed PNG frames: pixel value = attribute, PLTE = the 16 displayed colours.
#include "frames/frames_png.h"

#include <cstdio>
#include <png.h>
#include <zlib.h>

#include <vector>

#include "shared/sharp_scale.h"
#include "shared/whole_file.h"

// libpng's own handlers print to standard error; a failure here is reported by the
// caller instead, so these only end the write.
[[noreturn]] static void png_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void png_warned(png_structp, png_const_charp) {}

// A picture to write: indexed (one attribute byte a pixel and 16 colours) or RGB (one
// 0xAARRGGBB a pixel, the alpha left out).
struct PngImage {
    int width, height;
    const uint8_t* attributes;
    const std::array<uint32_t, 16>* palette;
    const uint32_t* argb;
};

// `row` holds one RGB row; it belongs to the caller, which libpng's failure jumps back to.
static void write_rows(png_structp png, const PngImage& image, std::vector<png_byte>& row) {
    row.resize(static_cast<size_t>(image.width) * 3);
    for (int y = 0; y < image.height; ++y) {
        const size_t first = static_cast<size_t>(y) * image.width;
        if (image.attributes != nullptr) {
            png_write_row(png, image.attributes + first);
            continue;
        }
        for (int x = 0; x < image.width; ++x) {
            const uint32_t pixel = image.argb[first + x];
            row[3 * x] = static_cast<png_byte>(pixel >> 16);
            row[3 * x + 1] = static_cast<png_byte>(pixel >> 8);
            row[3 * x + 2] = static_cast<png_byte>(pixel);
        }
        png_write_row(png, row.data());
    }
}

// Writes the PNG to an open stream; false when libpng or the stream fails. The stream
// stays open. Frames are mostly long runs of one colour: the fastest compression with
// run-length matching packs them nearly as small as the best, at a fraction of the time.
static bool write_png_stream(FILE* file, const PngImage& image) {
    std::vector<png_byte> row; // before setjmp: a failure's jump must not skip its release
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, png_warned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    const bool indexed = image.attributes != nullptr;
    png_set_IHDR(png, info, image.width, image.height, 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        png_color palette[16];
        for (int i = 0; i < 16; ++i) {
            const uint32_t rgb = (*image.palette)[i];
            palette[i] = {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                          static_cast<png_byte>(rgb)};
        }
        png_set_PLTE(png, info, palette, 16);
    }
    png_write_info(png, info);
    write_rows(png, image, row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

static int write_png_file(const std::string& path, const PngImage& image) {
    return write_whole_file(path, [&](FILE* file) {
        return write_png_stream(file, image) ? 0 : failure_errno();
    });
}

int write_indexed_png(const std::string& path, const uint8_t* attributes, int width, int height,
                      const std::array<uint32_t, 16>& rgb) {
    return write_png_file(path, {width, height, attributes, &rgb, nullptr});
}

int write_rgb_png(const std::string& path, const uint32_t* argb, int width, int height) {
    return write_png_file(path, {width, height, nullptr, nullptr, argb});
}

// The frame as written: the attributes as they are, or the picture as the window shows
// it at the shown size.
static PngImage frame_image(const HostPicture& picture, int shown_width, int shown_height,
                            std::vector<uint32_t>& shown) {
    if (shown_width <= 0)
        return {PICTURE_WIDTH, PICTURE_HEIGHT, picture.attributes, &picture.rgb, nullptr};
    shown.resize(static_cast<size_t>(shown_width) * shown_height);
    sharp_scale(picture, shown.data(), shown_width, shown_height, shown_width);
    return {shown_width, shown_height, nullptr, nullptr, shown.data()};
}

int write_frame_png(const std::string& directory, const std::string& name,
                    const HostPicture& picture, int shown_width, int shown_height) {
    std::vector<uint32_t> shown;
    return write_png_file(directory + "/" + name,
                          frame_image(picture, shown_width, shown_height, shown));
}
