// tessary-kite-frames [-h | --help] [--version] [--shown WIDTHxHEIGHT] [--] OUTDIR 'KEYS':
// runs the program with a scripted keyboard and writes the picture at each wait as
// OUTDIR/NNN.png, as the program holds it or as the window shows it. The exit
// status is the program's own end status, 3 when the keys ran out, 2 for a usage error,
// 1 when the tool could not do its work.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program.h"
#include "frames/frame_files.h"
#include "frames/frames_icon.h"
#include "frames/frames_png.h"
#include "scripted/script_host.h"
#include "shared/command_output.h"
#include "shared/quoted_text.h"
#include "shared/version.h"
#include "shared/whole_file.h"

namespace fs = std::filesystem;

constexpr const char* TOOL = "tessary-kite-frames";
constexpr int TOOL_FAILURE_STATUS = 1;
constexpr int USAGE_STATUS = 2;
constexpr int KEYS_ENDED_STATUS = 3;

constexpr const char* USAGE =
    "usage: tessary-kite-frames [-h | --help] [--version] [--shown WIDTHxHEIGHT] [--] OUTDIR\n"
    "                           'KEYS'\n"
    "       tessary-kite-frames --icon SIZE FILE\n"
    "       tessary-kite-frames --maskable-icon SIZE FILE\n";
constexpr int LARGEST_SHOWN = 8192;
constexpr const char* HELP =
    "Runs Tessary Kite with KEYS typed one key at each wait and writes the picture at\n"
    "each wait as OUTDIR/NNN.png (000.png, 001.png, ...), printing \"NNN WAIT\" for each\n"
    "frame, then \"end STATUS\" or \"keys-ended\". Frames of an earlier run in OUTDIR are\n"
    "removed first.\n"
    "\n"
    "KEYS: literal characters (UTF-8) and key names in braces, such as {Enter}, {Esc},\n"
    "{Ctrl+C}, {F1}, {Alt+A}.\n"
    "\n"
    "Exit status: the program's own end status (0, or a failure report's number, 130\n"
    "after a break), 3 when the keys ran out, 2 for a usage error, 1 when a frame or\n"
    "line could not be written (a full disk, a file size limit, standard output\n"
    "closed) or memory ran out. Frames written before a failure stay, each whole.\n"
    "\n"
    "Options come before OUTDIR, so KEYS may start with '-'; -- ends them.\n"
    "  -h, --help            print this help and exit\n"
    "  --version             print the version and exit\n"
    "  --shown WIDTHxHEIGHT  write each frame as the window shows it at that size (RGB,\n"
    "                        the 4:3 picture sharply enlarged, black around it) instead\n"
    "                        of the 640 x 350 colour attributes (8-bit indexed)\n"
    "\n"
    "--icon SIZE FILE writes the program's icon, SIZE x SIZE pixels (16 to 1024): the\n"
    "small kite of the title screen, as a PNG, or as a C++ header when FILE ends in .h.\n"
    "--maskable-icon SIZE FILE writes it for launchers that cut icons to a shape: the\n"
    "kite within the central 80 % on a full square of the title's green.\n";

struct Operands {
    std::string directory;
    std::string keys;
    int shown_width = 0, shown_height = 0;
};

// A whole number of one to four digits, low to high; false for anything else.
static bool read_count(std::string_view digits, int low, int high, int& value) {
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != digits.npos)
        return false;
    value = std::stoi(std::string(digits));
    return value >= low && value <= high;
}

// A size as "WIDTHxHEIGHT", each 1 to 8192; false for anything else.
static bool read_size(std::string_view text, int& width, int& height) {
    size_t x = text.find('x');
    return x != text.npos && read_count(text.substr(0, x), 1, LARGEST_SHOWN, width) &&
           read_count(text.substr(x + 1), 1, LARGEST_SHOWN, height);
}

// A usage error: one line that says what is wrong, and where to read more.
static int usage_error(const std::string& reason) {
    std::fprintf(stderr, "%s: %s (%s --help tells more)\n", TOOL, reason.c_str(), TOOL);
    return USAGE_STATUS;
}

static int tool_failure(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", TOOL, message.c_str());
    return TOOL_FAILURE_STATUS;
}

// The status, or 2 with a message when what was printed could not be written.
static int after_output(int status) {
    try {
        flush_frame_lines();
    } catch (const FrameWriteFailed& failure) {
        return tool_failure(failure.message);
    }
    return status;
}

// What is wrong with operands other than one OUTDIR and one KEYS, the options read.
static std::string operands_fault(int count, char** operands) {
    if (count == 0) return "OUTDIR and KEYS are missing";
    if (count == 1) return "KEYS is missing after OUTDIR " + quoted_text(operands[0]);
    return "unexpected argument " + quoted_text(operands[2]) + " after OUTDIR and KEYS";
}

// Options come before the operands, so KEYS may start with '-' (a width of -30). The
// first --help or --version is taken, and what follows it is not read. False when the
// tool ends at once with `status`: after the help, or a usage error.
static bool read_arguments(int argc, char** argv, Operands& operands, int& status) {
    int first = 1;
    for (; first < argc; ++first) {
        std::string_view arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg.size() < 2 || arg[0] != '-')
            break;
        if (arg == "--shown") {
            if (first + 1 >= argc ||
                !read_size(argv[first + 1], operands.shown_width, operands.shown_height)) {
                status = usage_error(
                    "--shown takes WIDTHxHEIGHT, each 1 to " + std::to_string(LARGEST_SHOWN) +
                    (first + 1 < argc ? ", not " + quoted_text(argv[first + 1]) : ""));
                return false;
            }
            ++first;
            continue;
        }
        if (arg == "-h" || arg == "--help" || arg == "--version") {
            if (arg == "--version") std::fputs(version_line(TOOL).c_str(), stdout);
            else std::fprintf(stdout, "%s%s", USAGE, HELP);
            status = after_output(0);
            return false;
        }
        status = usage_error("unknown option " + quoted_text(arg));
        return false;
    }
    if (argc - first != 2 || argv[first][0] == '\0') {
        status = usage_error(argc - first == 2 ? "OUTDIR is empty"
                                               : operands_fault(argc - first, argv + first));
        return false;
    }
    operands.directory = argv[first];
    operands.keys = argv[first + 1];
    return true;
}

// The names this tool gives its frames: three or more digits and ".png".
static bool is_frame_name(std::string_view name) {
    constexpr std::string_view suffix = ".png";
    if (name.size() < 3 + suffix.size() || !name.ends_with(suffix))
        return false;
    name.remove_suffix(suffix.size());
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Creates the folder when missing and removes the frames of an earlier run from it, so
// that the frames of two runs never mix. Only the tool's own frame names are removed,
// and a symlink among them is removed itself, its target untouched; a directory and
// every other name stay.
static bool prepare_directory(const std::string& directory, std::string& error) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
        error = "cannot create " + quoted_text(directory) + ": " + ec.message();
        return false;
    }
    std::vector<fs::path> old_frames;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_frame_name(it->path().filename().string()))
            continue;
        if (it->symlink_status(ec).type() != fs::file_type::directory && !ec)
            old_frames.push_back(it->path());
    }
    if (ec) {
        error = "cannot read " + quoted_text(directory) + ": " + ec.message();
        return false;
    }
    for (const fs::path& frame : old_frames) {
        if (!fs::remove(frame, ec) && ec) {
            error = "cannot remove " + quoted_text(frame.string()) + ": " + ec.message();
            return false;
        }
    }
    return true;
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

// Draws the title screen and writes the icon cut from it (`option` is --icon or
// --maskable-icon).
static int write_icon(std::string_view option, const char* size_text, const std::string& path) {
    int size = 0;
    if (!read_count(size_text, 16, 1024, size))
        return usage_error(std::string(option) + " takes a SIZE of 16 to 1024 pixels, not " +
                           quoted_text(size_text));
    script_reset();
    try {
        run_kite_program(); // no keys: the run stops at its first wait, the title screen
    } catch (const ScriptKeysEnded&) {
    }
    const ScriptFrame& title = script_frames().front();
    const HostPicture picture{title.attributes.data(), title.rgb};
    const std::vector<uint32_t> icon = option == "--icon" ? make_icon(picture, size)
                                                          : make_maskable_icon(picture, size);
    const int failure = path.ends_with(".h") ? write_icon_header(path, icon, size)
                                             : write_rgb_png(path, icon.data(), size, size);
    if (failure != 0)
        return tool_failure("cannot write " + quoted_text(path) + ": " +
                            whole_file_failure_text(failure));
    return 0;
}

static int run_tool(int argc, char** argv) {
    if (argc >= 2 && (std::string_view(argv[1]) == "--icon" ||
                      std::string_view(argv[1]) == "--maskable-icon")) {
        if (argc != 4) return usage_error(std::string(argv[1]) + " takes SIZE and FILE");
        return write_icon(argv[1], argv[2], argv[3]);
    }
    Operands operands;
    int status = 0;
    if (!read_arguments(argc, argv, operands, status))
        return status;
    script_reset();
    script_keep_frames(false);
    std::string error;
    if (!script_type(operands.keys, &error))
        return usage_error(error);
    if (!prepare_directory(operands.directory, error))
        return tool_failure(error);
    write_frames_to(operands.directory, operands.shown_width, operands.shown_height);
    try {
        status = run_to_end();
    } catch (const FrameWriteFailed& failure) {
        return tool_failure(failure.message);
    }
    return after_output(status);
}

int main(int argc, char** argv) {
    take_file_size_limit_as_failure();
    try {
        return run_tool(argc, argv);
    } catch (const std::bad_alloc&) {
        return tool_failure("out of memory");
    }
}
