#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>
#include <zlib.h>

#include <gtest/gtest.h>

#include "shared/font.h"
#include "host/host.h"

namespace fs = std::filesystem;

static const std::string MainFont = std::string(CONSOLE_FONT_DIR) + "/cp865-8x14.psf.gz";
static const std::string PatchFont = std::string(CONSOLE_FONT_DIR) + "/cp850-8x14.psf.gz";

static std::vector<uint8_t> read_gz(const std::string& path) {
    std::vector<uint8_t> data(8192);
    gzFile f = gzopen(path.c_str(), "rb");
    int n = gzread(f, data.data(), static_cast<unsigned>(data.size()));
    gzclose(f);
    data.resize(n > 0 ? n : 0);
    return data;
}

static std::string write_plain(const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(KITE_TEST_OUTPUT_DIR);
    std::string path = std::string(KITE_TEST_OUTPUT_DIR) + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

TEST(Font, LoadsTheConsoleFontWithTheThreeCodePageGlyphs) {
    std::string error;
    ASSERT_TRUE(load_font(error)) << error;
    std::vector<uint8_t> main = read_gz(MainFont), patch = read_gz(PatchFont);
    EXPECT_EQ(0, std::memcmp(loaded_glyph('A'), &main[4 + 'A' * 14], 14));
    EXPECT_EQ(0, std::memcmp(loaded_glyph(0xC4), &main[4 + 0xC4 * 14], 14));
    EXPECT_EQ(0, std::memcmp(loaded_glyph(0x9B), &patch[4 + 0xBD * 14], 14)); // cent
    EXPECT_EQ(0, std::memcmp(loaded_glyph(0x9D), &patch[4 + 0xBE * 14], 14)); // yen
    EXPECT_EQ(0, std::memcmp(loaded_glyph(0xAF), &patch[4 + 0xAF * 14], 14)); // guillemet
    // The horizontal box stroke reaches both cell edges, so neighbours join.
    bool full_row = false;
    for (int row = 0; row < 14; ++row)
        full_row |= loaded_glyph(0xC4)[row] == 0xFF;
    EXPECT_TRUE(full_row);
}

// The programs draw with the glyphs built into them at build time: exactly the font's.
TEST(Font, TheBuiltInGlyphsAreTheConsoleFonts) {
    std::string error;
    ASSERT_TRUE(load_font(error)) << error;
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(0, std::memcmp(host_glyph(static_cast<uint8_t>(code)),
                                 loaded_glyph(static_cast<uint8_t>(code)), HOST_GLYPH_ROWS))
            << "glyph " << code;
}

TEST(Font, RefusesMissingTruncatedAndForeignFiles) {
    std::vector<uint8_t> good = read_gz(MainFont);
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 1000);
    std::vector<uint8_t> tall = good;
    tall[3] = 16;
    std::vector<uint8_t> not_psf = good;
    not_psf[0] = 'X';
    // A gzip header and then no deflate data zlib can read.
    std::vector<uint8_t> broken_gzip = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};
    broken_gzip.resize(64, 0xFF);
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/cp865-8x14.psf.gz",
         std::string("cannot open the font file /nonexistent/cp865-8x14.psf.gz: ") +
             std::strerror(ENOENT)},
        {write_plain("truncated.psf", truncated), "truncated"},
        {write_plain("tall.psf", tall), "8 x 14"},
        {write_plain("notpsf.psf", not_psf), "not a PSF1"},
        {write_plain("broken.psf.gz", broken_gzip), "cannot read the font file"},
    };
    for (const auto& [path, words] : cases) {
        std::string error;
        EXPECT_FALSE(load_font_files(path, PatchFont, error)) << path;
        EXPECT_NE(error.find(words), std::string::npos) << error;
        EXPECT_NE(error.find("console-data"), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(load_font_files(write_plain("plain.psf", good), PatchFont, error)) << error;
}

// A FIFO would block the start and a directory is no font: both are refused by their
// kind before anything is read. The FIFO is held open for writing with a whole font in
// it, so a loader that opened and read it would take that font and fail this test
// rather than hang it.
TEST(Font, RefusesWhatIsNotARegularFile) {
    fs::create_directories(KITE_TEST_OUTPUT_DIR);
    std::string fifo = std::string(KITE_TEST_OUTPUT_DIR) + "/font.fifo";
    unlink(fifo.c_str());
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600)) << std::strerror(errno);
    int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0) << std::strerror(errno);
    std::vector<uint8_t> content = read_gz(MainFont);
    content.resize(16384, 0); // past zlib's first read, under the pipe's capacity
    ASSERT_EQ(static_cast<ssize_t>(content.size()), write(writer, content.data(), content.size()));

    const std::pair<std::string, const char*> cases[] = {
        {fifo, "is a FIFO"},
        {KITE_TEST_OUTPUT_DIR, "is a directory"},
    };
    for (const auto& [path, words] : cases) {
        std::string error;
        EXPECT_FALSE(load_font_files(path, PatchFont, error)) << path;
        EXPECT_NE(error.find("the font file " + path + " " + words), std::string::npos)
            << error;
        EXPECT_NE(error.find("console-data"), std::string::npos) << error;
    }
    close(writer);
    unlink(fifo.c_str());
}
