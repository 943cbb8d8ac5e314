// The program: reads its options, starts the window, then runs the kite calculator.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "shared/command_output.h"
#include "shared/quoted_text.h"
#include "shared/version.h"
#include "window/sdl_start.h"
#include "flow/program.h"

constexpr int USAGE_STATUS = 2;
constexpr const char* USAGE = "usage: tessary-kite [-h | --help] [--version]\n";
constexpr const char* HELP =
    "Opens a window that asks for the width of a Tessary kite and works out its spine,\n"
    "port, tail and bridle on three screens. The keys and the exit statuses are in\n"
    "tessary-kite(1).\n"
    "\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n";

// Start-up failures end the program at once with one line on standard error.
static int start_up_failure(const std::string& error) {
    std::fprintf(stderr, "tessary-kite: %s\n", error.c_str());
    return 1;
}

// The options, read before anything starts, so that --help and --version need no
// display. The first --help or --version is taken, and what follows it is not read, as
// the other commands take them. False when the program ends at once with `status`.
static bool read_options(int argc, char** argv, int& status) {
    if (argc < 2)
        return true;
    const std::string_view arg = argv[1];
    const bool help = arg == "-h" || arg == "--help", version = arg == "--version";
    if (!help && !version) {
        std::fprintf(stderr,
                     "tessary-kite: unexpected argument %s (tessary-kite --help tells more)\n",
                     quoted_text(arg).c_str());
        status = USAGE_STATUS;
        return false;
    }
    std::fputs(help ? USAGE : version_line("tessary-kite").c_str(), stdout);
    if (help)
        std::fputs(HELP, stdout);
    status = standard_output_written("tessary-kite") ? 0 : 1;
    return false;
}

int main(int argc, char** argv) {
    take_file_size_limit_as_failure(); // for the help and the version written to a file
    try {
        int status = 0;
        if (!read_options(argc, argv, status)) return status;
        std::string error;
        if (!start_window(error)) return start_up_failure(error);
        run_kite_program();
    } catch (const std::bad_alloc&) {
        return start_up_failure("not enough memory to run");
    }
}
