// tessary-kite-frames OUTDIR 'KEYS': runs the program with a scripted keyboard and
// writes the picture at each wait as OUTDIR/NNN.png. The exit status is the program's
// own end status, 3 when the keys ran out, 2 when the tool could not do its work.
#include <cstdio>
#include <filesystem>

#include "host/script_host.h"
#include "kite/program.h"

constexpr const char* TOOL = "tessary-kite-frames";
constexpr int TOOL_FAILURE_STATUS = 2;
constexpr int KEYS_ENDED_STATUS = 3;

static int tool_failure(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", TOOL, message.c_str());
    return TOOL_FAILURE_STATUS;
}

// The status, or 2 with a message when what was printed could not be written.
static int after_output(int status) {
    try {
        script_flush_output();
    } catch (const ScriptWriteFailed& failure) {
        return tool_failure(failure.message);
    }
    return status;
}

// Runs the program to its end and prints how it ended. The program's own end status, or
// 3 when it waited for a key after the last one.
static int run_to_end() {
    try {
        run_kite_program();
    } catch (const ScriptExit& end) {
        std::printf("end %d\n", end.status);
        return end.status;
    } catch (const ScriptKeysEnded&) {
        std::printf("keys-ended\n");
        return KEYS_ENDED_STATUS;
    }
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessary-kite-frames OUTDIR 'KEYS'\n");
        return 2;
    }
    script_reset(TOOL);
    script_keep_frames(false);
    std::string error;
    if (!script_type(argv[2], &error))
        return tool_failure(error);
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (ec)
        return tool_failure(std::string("cannot create ") + argv[1] + ": " + ec.message());
    script_write_frames_to(argv[1]);
    int status;
    try {
        status = run_to_end();
    } catch (const ScriptWriteFailed& failure) {
        return tool_failure(failure.message);
    }
    return after_output(status);
}
