#include "shared/font.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "host/host.h"

constexpr int GLYPH_COUNT = 256;
constexpr size_t PSF1_HEADER = 4;
constexpr size_t PSF1_SIZE = PSF1_HEADER + GLYPH_COUNT * HOST_GLYPH_ROWS;

static std::array<uint8_t, GLYPH_COUNT * HOST_GLYPH_ROWS> font_glyphs{};

// Code page 437 positions that the main font fills differently, and where the patch font
// holds the code page 437 glyph: cent, yen, right guillemet.
struct GlyphPatch {
    uint8_t code;
    uint8_t patch_code;
};
constexpr std::array<GlyphPatch, 3> GlyphPatches = {{
    {0x9B, 0xBD}, // cent sign
    {0x9D, 0xBE}, // yen sign
    {0xAF, 0xAF}, // right-pointing double angle quotation mark
}};

// What a path that is not a regular file names, for the refusal.
static const char* file_kind(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Opens a regular file for reading. Anything else is refused before it is opened: a
// FIFO would block the start, a directory or a device is no font. The open itself does
// not block and the opened file is checked again, so a file swapped in between is
// refused as well. Returns the descriptor, or -1 with `error` set.
static int open_regular_file(const std::string& path, std::string& error) {
    std::string cannot_open = "cannot open the font file " + path + ": ";
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        error = cannot_open + std::strerror(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "the font file " + path + " is " + file_kind(info.st_mode);
        return -1;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = cannot_open + std::strerror(errno);
        return -1;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = "the font file " + path + " is not a regular file";
        return -1;
    }
    return fd;
}

// The reason zlib gives for a failed read.
static std::string read_failure(gzFile file) {
    int code = Z_OK;
    const char* message = gzerror(file, &code);
    return code == Z_ERRNO ? std::strerror(errno) : message;
}

// Reads a whole PSF1 file of 256 glyphs of height 14; gzip or plain (zlib reads both).
static bool read_psf(const std::string& path, std::vector<uint8_t>& data, std::string& error) {
    std::string package = " (provided by the Debian package console-data)";
    int fd = open_regular_file(path, error);
    if (fd < 0) {
        error += package;
        return false;
    }
    gzFile file = gzdopen(fd, "rb");
    if (!file) {
        close(fd);
        error = "cannot open the font file " + path + ": " + std::strerror(ENOMEM) + package;
        return false;
    }
    data.assign(PSF1_SIZE + 1, 0);
    int got = gzread(file, data.data(), static_cast<unsigned>(data.size()));
    if (got < 0) {
        error = "cannot read the font file " + path + ": " + read_failure(file) + package;
        gzclose(file);
        return false;
    }
    gzclose(file);
    if (got < static_cast<int>(PSF1_HEADER) || data[0] != 0x36 || data[1] != 0x04) {
        error = "the font file " + path + " is not a PSF1 font" + package;
        return false;
    }
    // Mode bit 0 would mean 512 glyphs; the glyph height is the fourth byte.
    if ((data[2] & 0x01) != 0 || data[3] != HOST_GLYPH_ROWS) {
        error = "the font file " + path + " is not a 256-glyph 8 x 14 font" + package;
        return false;
    }
    if (got < static_cast<int>(PSF1_SIZE)) {
        error = "the font file " + path + " is truncated" + package;
        return false;
    }
    return true;
}

bool load_font_files(const std::string& main_path, const std::string& patch_path,
                     std::string& error) {
    std::vector<uint8_t> main_font, patch_font;
    if (!read_psf(main_path, main_font, error) || !read_psf(patch_path, patch_font, error))
        return false;
    for (int i = 0; i < GLYPH_COUNT * HOST_GLYPH_ROWS; ++i)
        font_glyphs[i] = main_font[PSF1_HEADER + i];
    for (const GlyphPatch& p : GlyphPatches)
        for (int row = 0; row < HOST_GLYPH_ROWS; ++row)
            font_glyphs[p.code * HOST_GLYPH_ROWS + row] =
                patch_font[PSF1_HEADER + p.patch_code * HOST_GLYPH_ROWS + row];
    return true;
}

bool load_font(std::string& error) {
    std::string dir = CONSOLE_FONT_DIR;
    return load_font_files(dir + "/cp865-8x14.psf.gz", dir + "/cp850-8x14.psf.gz", error);
}

const uint8_t* loaded_glyph(uint8_t code) { return &font_glyphs[code * HOST_GLYPH_ROWS]; }
