// The scripted host: keys are handed over one at a time, only when the program waits,
// and the picture is recorded at the start of each wait.
#include "scripted/script_host.h"

#include <deque>

static std::deque<HostKey> script_keys;  // not yet typed: one is handed over per wait
static std::deque<HostKey> keyboard_queue; // typed, waiting to be read
static std::vector<ScriptFrame> frames;
static bool keep_frames = true;
static ScriptFrameSink frame_sink = nullptr;
static int frame_number = 0;
static int beeps = 0;
static int pauses = 0;

void script_reset() {
    script_keys.clear();
    keyboard_queue.clear();
    frames.clear();
    keep_frames = true;
    frame_sink = nullptr;
    frame_number = 0;
    beeps = 0;
    pauses = 0;
}

// Parses into a separate list first, so a refused text adds nothing: a bad name after ten good
// keys leaves `to` as it was.
static bool append_keys(std::deque<HostKey>& to, std::string_view keys, std::string* error) {
    std::vector<HostKey> parsed;
    if (!script_parse_keys(keys, parsed, error))
        return false;
    to.insert(to.end(), parsed.begin(), parsed.end());
    return true;
}

bool script_type(std::string_view keys, std::string* error) {
    return append_keys(script_keys, keys, error);
}

bool script_type_ahead(std::string_view keys, std::string* error) {
    return append_keys(keyboard_queue, keys, error);
}

void script_type_keys(const std::vector<HostKey>& keys) {
    script_keys.insert(script_keys.end(), keys.begin(), keys.end());
}

void script_keep_frames(bool keep) { keep_frames = keep; }
void script_on_frame(ScriptFrameSink sink) { frame_sink = sink; }
const std::vector<ScriptFrame>& script_frames() { return frames; }
int script_beep_count() { return beeps; }
int script_pause_count() { return pauses; }

// The sink runs before the count and the stored list change, so a frame whose sink throws is
// neither counted nor kept.
static void record_frame(WaitKind kind, const HostPicture& picture) {
    constexpr int size = PICTURE_WIDTH * PICTURE_HEIGHT;
    if (frame_sink != nullptr)
        frame_sink(frame_number, kind, picture);
    // Counts even when frames are not kept, so the sink's numbers run on without gaps.
    ++frame_number;
    if (keep_frames)
        frames.push_back({kind, {picture.attributes, picture.attributes + size}, picture.rgb});
}

// A key already queued ends the wait at once: no frame is recorded and no script key is used up.
void host_wait_key(WaitKind kind, const HostScreen& screen) {
    if (!keyboard_queue.empty())
        return;
    // A wait of kind Again adds no frame, yet still takes a script key below.
    if (kind != WaitKind::Again)
        record_frame(kind, screen.picture);
    // Checked after recording, so the picture at the wait that ran out of keys is still captured.
    if (script_keys.empty())
        throw ScriptKeysEnded{};
    // The key goes through the same queue as typed-ahead keys, where host_take_key finds it.
    keyboard_queue.push_back(script_keys.front());
    script_keys.pop_front();
}

bool host_take_key(HostKey& key) {
    if (keyboard_queue.empty())
        return false;
    key = keyboard_queue.front();
    keyboard_queue.pop_front();
    return true;
}

// Leaves script_keys alone: keys not yet handed over are still to come at later waits.
void host_discard_keys() { keyboard_queue.clear(); }
void host_pause_ms(int) { ++pauses; }
void host_beep() { ++beeps; }
void host_failure_status(int) {}
void host_close_window() {}
void host_exit(int status) { throw ScriptExit{status}; }
