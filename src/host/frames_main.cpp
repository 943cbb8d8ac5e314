// tessary-kite-frames OUTDIR 'KEYS': runs the program with a scripted keyboard and
// writes the picture at each wait as OUTDIR/NNN.png.
#include <cstdio>
#include <filesystem>

#include "host/script_host.h"
#include "kite/program.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tessary-kite-frames OUTDIR 'KEYS'\n");
        return 2;
    }
    script_reset("tessary-kite-frames");
    script_keep_frames(false);
    std::string error;
    if (!script_type(argv[2], &error)) {
        std::fprintf(stderr, "tessary-kite-frames: %s\n", error.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "tessary-kite-frames: cannot create %s: %s\n", argv[1],
                     ec.message().c_str());
        return 2;
    }
    script_write_frames_to(argv[1]);
    try {
        run_kite_program();
    } catch (const ScriptExit& end) {
        std::printf("end %d\n", end.status);
    } catch (const ScriptKeysEnded&) {
        std::printf("keys-ended\n");
    }
    return 0;
}
