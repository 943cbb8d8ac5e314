// Reading the text rows of a frame the scripted host recorded at a wait.
#pragma once

#include <string>

#include "fixture.h"

// Row `row` of the frame, read back as screen_row_text reads the screen.
inline std::string frame_row_text(const ScriptFrame& frame, int row) {
    return picture_row_text(frame.attributes.data(), row);
}

// The frame of the n-th wait (from 0), failing the test when there was none.
inline const ScriptFrame& frame_at(size_t n) {
    static const ScriptFrame none{WaitKind::Again, std::vector<uint8_t>(PICTURE_WIDTH * PICTURE_HEIGHT), {}};
    EXPECT_GT(script_frames().size(), n);
    return n < script_frames().size() ? script_frames()[n] : none;
}
