// The scripted host: a keyboard that replays a key list and an in-memory screen that
// records a frame at each wait. Used by the tests and the frames tool.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "shared/wait_kind_name.h"

// Thrown by host_exit: the program ended with this status.
struct ScriptExit {
    int status;
};

// Thrown when the program waits for a key and the key list is used up.
struct ScriptKeysEnded {};

// Thrown when a frame or a printed line could not be written: the run stops there.
// `message` names what could not be written and why, as in
// "cannot write OUT/000.png: Is a directory".
struct ScriptWriteFailed {
    std::string message;
};

// The picture as displayed when the program began to wait.
struct ScriptFrame {
    WaitKind kind;
    std::vector<uint8_t> attributes; // 640 x 350
    std::array<uint32_t, 16> rgb;
};

// Forgets keys, frames and counters; loads the font on first use. When the font cannot
// be loaded the process ends with status 1 and one line on standard error that starts
// with `program`, the name of the program in use. Call before each scripted run.
void script_reset(const char* program = "tessary-kite");

// Appends keys to the list that is handed over one key at each wait, in the frames
// tool's notation: literal characters (UTF-8) and names in braces such as {Enter}.
// Returns false and names the unknown key in `error` when a name is not known.
bool script_type(std::string_view keys, std::string* error = nullptr);

// Puts keys straight into the keyboard queue, as if typed ahead of the program.
bool script_type_ahead(std::string_view keys, std::string* error = nullptr);

// Appends keys already given as the keyboard's key texts (any code, any scan code).
void script_type_keys(const std::vector<HostKey>& keys);

// Keys in the frames tool's notation as the keyboard's key texts.
bool script_parse_keys(std::string_view keys, std::vector<HostKey>& out, std::string* error);

// Whether frames are kept in memory (on after script_reset).
void script_keep_frames(bool keep);

// Writes each frame as OUTDIR/NNN.png and prints "NNN WAIT" to standard output. A
// frame or line that cannot be written throws ScriptWriteFailed.
void script_write_frames_to(const std::string& directory);

// Writes the frames as the window shows them at this size instead (0 x 0: indexed).
void script_show_frames_at(int width, int height);

// Flushes standard output; throws ScriptWriteFailed when what was printed to it could
// not be written (a full disk, a closed pipe).
void script_flush_output();

const std::vector<ScriptFrame>& script_frames();
int script_beep_count();
int script_pause_count();

// The program's icon, `size` x `size` pixels (0xAARRGGBB), cut from the title picture:
// the small kite in flight.
std::vector<uint32_t> make_icon(const HostPicture& title, int size);

// The icon for launchers that mask it: make_icon's kite at 80 % of `size` in the middle
// of a full square of the title's sky, the colour of the picture behind the kite.
std::vector<uint32_t> make_maskable_icon(const HostPicture& title, int size);

// The writers below write a file whole or not at all (shared/whole_file.h): an older
// file of that name stays as it was when a write fails. Each returns 0, or the errno of
// the step that failed.

// Writes an icon as a C++ header that defines WINDOW_ICON_SIZE and WindowIcon[].
int write_icon_header(const std::string& path, const std::vector<uint32_t>& icon, int size);

// Writes a 24-bit RGB PNG of 0xAARRGGBB pixels, the alpha left out.
int write_rgb_png(const std::string& path, const uint32_t* argb, int width, int height);

// Writes an 8-bit indexed PNG: pixel value = attribute, PLTE = the 16 colours.
int write_indexed_png(const std::string& path, const uint8_t* attributes, int width, int height,
                      const std::array<uint32_t, 16>& rgb);

// Writes the picture as the PNG DIRECTORY/NAME: indexed, or with a shown width the
// picture as the window shows it at that size (RGB). First in full to a new hidden file
// in the same folder, which is then renamed onto NAME. So NAME is whole or absent, and a
// symlink at NAME is replaced, never followed. Returns 0, or the errno of the step that
// failed (nothing is left behind then).
int write_frame_png(const std::string& directory, const std::string& name,
                    const HostPicture& picture, int shown_width = 0, int shown_height = 0);
