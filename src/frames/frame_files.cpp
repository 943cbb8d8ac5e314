/*
 * Saves the frames of a scripted run as they are recorded: write_frames_to keeps the folder and
 * size in file-level variables and registers write_frame, which reads them back for each frame,
 * and any failed write leaves as FrameWriteFailed.
 */
#include "frames/frame_files.h"

#include <cstdio>
#include <cstring>

#include "frames/frames_png.h"
#include "scripted/script_host.h"
#include "shared/command_output.h"
#include "shared/quoted_text.h"
#include "shared/whole_file.h"
#include "shared/wait_kind_name.h"

static std::string frame_directory;
static int shown_width = 0, shown_height = 0;

void flush_frame_lines() {
    if (const int failure = standard_output_failure())
        throw FrameWriteFailed{std::string("cannot write to standard output: ") +
                               std::strerror(failure)};
}

// Writes the frame as NNN.png in the frames folder, then prints its line.
static void write_frame(int number, WaitKind kind, const HostPicture& picture) {
    char digits[16];
    // Three digits are the minimum, not a limit: 7 gives 007, 1000 gives 1000.
    std::snprintf(digits, sizeof digits, "%03d", number);
    const std::string name = std::string(digits) + ".png";
    const int failure = write_frame_png(frame_directory, name, picture, shown_width, shown_height);
    if (failure != 0)
        throw FrameWriteFailed{"cannot write " + quoted_text(frame_directory + "/" + name) + ": " +
                               whole_file_failure_text(failure)};
    std::printf("%s %s\n", digits, wait_kind_name(kind));
    // Flushing after each line makes a failed print stop the run at this frame, not after later
    // ones.
    flush_frame_lines();
}

void write_frames_to(const std::string& directory, int width, int height) {
    frame_directory = directory;
    shown_width = width;
    shown_height = height;
    script_on_frame(write_frame);
}
