// The font loader on mangled files: no crash, and a file is taken only when it is a
// well-formed 256-glyph 8 x 14 PSF1 font (plain or gzip). A taken file gives exactly its
// glyphs; a refused one leaves the font as it was.
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "fuzz_common.h"
#include "shared/font.h"
#include "host/host.h"

constexpr size_t GLYPH_BYTES = 256 * 14;
constexpr size_t HEADER = 4;

// The file's content as zlib reads it (gzip members unpacked, anything else as is).
static std::vector<uint8_t> content_of(const std::string& path) {
    std::vector<uint8_t> data(HEADER + GLYPH_BYTES + 1);
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return {};
    int got = gzread(file, data.data(), static_cast<unsigned>(data.size()));
    gzclose(file);
    data.resize(got > 0 ? got : 0);
    return data;
}

static bool well_formed(const std::vector<uint8_t>& d) {
    return d.size() >= HEADER + GLYPH_BYTES && d[0] == 0x36 && d[1] == 0x04 &&
           (d[2] & 0x01) == 0 && d[3] == 14;
}

static std::vector<uint8_t> current_glyphs() {
    std::vector<uint8_t> glyphs(GLYPH_BYTES);
    for (int code = 0; code < 256; ++code)
        std::memcpy(&glyphs[code * 14], loaded_glyph(static_cast<uint8_t>(code)), 14);
    return glyphs;
}

static std::string temporary_path;

static void remove_temporary() { unlink(temporary_path.c_str()); }

static const std::string& font_path() {
    if (temporary_path.empty()) {
        temporary_path = "/tmp/kite-fuzz-font-" + std::to_string(getpid());
        std::atexit(remove_temporary);
    }
    return temporary_path;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(font_path().c_str(), "wb");
    if (!f)
        fuzz_fail("cannot write the temporary font file");
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::vector<uint8_t> before = current_glyphs();
    std::string error;
    bool taken = load_font_files(font_path(), font_path(), error);
    std::vector<uint8_t> content = content_of(font_path());
    fuzz_check(taken == well_formed(content), taken ? "a malformed font was taken"
                                                    : "a well-formed font was refused");
    if (!taken) {
        fuzz_check(!error.empty(), "a refusal without a message");
        fuzz_check(current_glyphs() == before, "a refused font changed the glyphs");
        return 0;
    }
    // Main and patch are the same file: the three patched codes take their glyphs from
    // elsewhere in it, every other code its own.
    for (int code = 0; code < 256; ++code) {
        int from = code == 0x9B ? 0xBD : code == 0x9D ? 0xBE : code;
        fuzz_check(std::memcmp(loaded_glyph(static_cast<uint8_t>(code)),
                               &content[HEADER + from * 14], 14) == 0,
                   "a taken font gives other glyphs");
    }
    return 0;
}
