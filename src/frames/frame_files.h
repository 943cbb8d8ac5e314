// The frames tool's output: each frame of the scripted run as OUTDIR/NNN.png, and the
// line "NNN WAIT" printed for it.
#pragma once

#include <string>

// Thrown when a frame or a printed line could not be written: the run stops there.
// `message` names what could not be written and why, as in
// "cannot write \"OUT/000.png\": Is a directory".
struct FrameWriteFailed {
    std::string message;
};

// From here on each frame the scripted host records is written into `directory`,
// indexed, or as the window shows it at `shown_width` x `shown_height` (0 x 0: indexed).
// A frame or line that cannot be written throws FrameWriteFailed.
void write_frames_to(const std::string& directory, int shown_width, int shown_height);

// Flushes standard output; throws FrameWriteFailed when what was printed to it could
// not be written (a full disk, a closed pipe).
void flush_frame_lines();
