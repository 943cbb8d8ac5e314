// The scripted host: a keyboard that replays a key list and an in-memory screen that
// records a frame at each wait. Used by the tests and the frames tool.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

// Thrown by host_exit: the program ended with this status.
struct ScriptExit {
    int status;
};

// Thrown when the program waits for a key and the key list is used up.
struct ScriptKeysEnded {};

// The picture as displayed when the program began to wait.
struct ScriptFrame {
    WaitKind kind;
    std::vector<uint8_t> attributes; // 640 x 350
    std::array<uint32_t, 16> rgb;
};

// Forgets keys, frames and counters. Call before each scripted run.
void script_reset();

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

// Called with each frame as it is recorded, numbered from 0 in the run; none after
// script_reset. What it throws ends the run there and leaves through run_kite_program.
using ScriptFrameSink = void (*)(int number, WaitKind kind, const HostPicture& picture);
void script_on_frame(ScriptFrameSink sink);

const std::vector<ScriptFrame>& script_frames();
int script_beep_count();
int script_pause_count();
