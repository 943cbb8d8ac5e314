// The program's icon: the small kite in flight of the title screen, cut from the title
// picture as the window shows it (its pixels 1.37 times as tall as wide) and scaled to a
// square of any size, each icon pixel the mean of 4 x 4 samples of the picture; and its
// maskable form, for launchers that cut icons to a circle or a rounded square.
#include "frames/frames_icon.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "shared/whole_file.h"

// The square around the kite, its tail and the start of the flying line: 150 columns
// and the 110 rows that show as tall as 150 columns are wide.
constexpr int ICON_LEFT = 448, ICON_TOP = 197, ICON_COLUMNS = 150, ICON_ROWS = 110;
constexpr int SAMPLES = 4; // per icon pixel and axis

std::vector<uint32_t> make_icon(const HostPicture& title, int size) {
    std::vector<uint32_t> icon(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const int px = ICON_LEFT + (x * SAMPLES + sx) * ICON_COLUMNS / (size * SAMPLES);
                    const int py = ICON_TOP + (y * SAMPLES + sy) * ICON_ROWS / (size * SAMPLES);
                    const uint32_t rgb = picture_rgb(title, px, py);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgb >> (16 - 8 * c) & 0xFF;
                }
            uint32_t pixel = 0xFF000000u;
            for (int c = 0; c < 3; ++c)
                pixel |= (sum[c] + SAMPLES * SAMPLES / 2) / (SAMPLES * SAMPLES) << (16 - 8 * c);
            icon[static_cast<size_t>(y) * size + x] = pixel;
        }
    return icon;
}

std::vector<uint32_t> make_maskable_icon(const HostPicture& title, int size) {
    // Masking launchers keep at least the central 80 %; the sky around it is the
    // title's, so that any shape they cut shows one picture.
    const int inner = size * 4 / 5;
    const int offset = (size - inner) / 2;
    const std::vector<uint32_t> icon = make_icon(title, inner);
    std::vector<uint32_t> maskable(static_cast<size_t>(size) * size,
                                   0xFF000000u | picture_rgb(title, ICON_LEFT, ICON_TOP));
    for (int y = 0; y < inner; ++y)
        std::copy_n(icon.begin() + static_cast<ptrdiff_t>(y) * inner, inner,
                    maskable.begin() + static_cast<ptrdiff_t>(y + offset) * size + offset);
    return maskable;
}

int write_icon_header(const std::string& path, const std::vector<uint32_t>& icon, int size) {
    return write_whole_file(path, [&](FILE* file) {
        std::fprintf(file,
                     "// Made by tessary-kite-frames --icon from the title screen: the window's "
                     "icon,\n// %d x %d pixels, each 0xAARRGGBB.\n#pragma once\n\n#include "
                     "<cstdint>\n\nconstexpr int WINDOW_ICON_SIZE = %d;\n"
                     "constexpr uint32_t WindowIcon[] = {\n",
                     size, size, size);
        for (size_t i = 0; i < icon.size(); ++i)
            std::fprintf(file, "%s0x%08X,%s", i % 8 == 0 ? "    " : "", icon[i],
                         i % 8 == 7 ? "\n" : " ");
        std::fprintf(file, "};\n");
        return std::ferror(file) ? failure_errno() : 0;
    });
}
