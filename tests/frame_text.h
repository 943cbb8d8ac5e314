// Reading the text rows of a frame the scripted host recorded at a wait.
#pragma once

#include <algorithm>
#include <string>

#include "fixture.h"

// Row `row` of the frame, read back as screen_row_text reads the screen.
inline std::string frame_row_text(const ScriptFrame& frame, int row) {
    auto screen = display.pixels;
    std::copy(frame.attributes.begin(), frame.attributes.end(), display.pixels.begin());
    std::string text = screen_row_text(row);
    display.pixels = screen;
    return text;
}

// The frame of the n-th wait (from 0), failing the test when there was none.
inline const ScriptFrame& frame_at(size_t n) {
    static const ScriptFrame none{WaitKind::Again, std::vector<uint8_t>(640 * 350), {}};
    EXPECT_GT(script_frames().size(), n);
    return n < script_frames().size() ? script_frames()[n] : none;
}
