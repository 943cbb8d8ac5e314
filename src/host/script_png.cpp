// Indexed PNG frames: pixel value = attribute, PLTE = the 16 displayed colours.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include "host/script_host.h"

// libpng's own handlers print to standard error; a failure here is reported by the
// caller instead, so these only end the write.
[[noreturn]] static void png_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void png_warned(png_structp, png_const_charp) {}

// Writes the PNG to an open stream; false when libpng or the stream fails. The stream
// stays open.
static bool write_png_stream(FILE* file, const uint8_t* attributes, int width, int height,
                             const std::array<uint32_t, 16>& rgb) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, png_warned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = {static_cast<png_byte>(rgb[i] >> 16), static_cast<png_byte>(rgb[i] >> 8),
                      static_cast<png_byte>(rgb[i])};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, attributes + static_cast<size_t>(y) * width);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool write_indexed_png(const std::string& path, const uint8_t* attributes, int width,
                       int height, const std::array<uint32_t, 16>& rgb) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = write_png_stream(file, attributes, width, height, rgb);
    return std::fclose(file) == 0 && written;
}

// The failed step's errno; EIO when the step failed without one (a libpng failure).
static int failure_errno() { return errno != 0 ? errno : EIO; }

// Writes the whole frame to a new file at `temporary`; 0 or the failing step's errno.
// The file is created exclusively and never through a symlink, and removed again when
// the write fails.
static int write_new_png(const std::string& temporary, const HostPicture& picture) {
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        int failure = errno;
        close(fd);
        unlink(temporary.c_str());
        return failure;
    }
    errno = 0;
    bool written =
        write_png_stream(file, picture.attributes, PICTURE_WIDTH, PICTURE_HEIGHT, picture.rgb);
    int failure = written ? 0 : failure_errno();
    errno = 0;
    if (std::fclose(file) != 0 && failure == 0)
        failure = failure_errno();
    if (failure != 0)
        unlink(temporary.c_str());
    return failure;
}

int write_frame_png(const std::string& directory, const std::string& name,
                    const HostPicture& picture) {
    std::string temporary = directory + "/." + name + "." + std::to_string(getpid()) + ".tmp";
    int failure = write_new_png(temporary, picture);
    if (failure != 0)
        return failure;
    if (std::rename(temporary.c_str(), (directory + "/" + name).c_str()) != 0) {
        failure = errno;
        unlink(temporary.c_str());
    }
    return failure;
}
