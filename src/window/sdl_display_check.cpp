#include "window/sdl_display_check.h"

#include <SDL.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "shared/quoted_text.h"

namespace {

// The drivers that SDL has but that show nothing on a screen: the program would wait,
// unseen, for keys that cannot come.
constexpr const char* UNSEEN_DRIVERS[] = {"dummy", "offscreen", "evdev"};

// SDL_VIDEODRIVER, or null when it is not set or empty (SDL then chooses).
const char* asked_driver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && driver[0] != '\0' ? driver : nullptr;
}

std::string asked_driver_text() {
    return "SDL_VIDEODRIVER=" + quoted_text(asked_driver());
}

// Driver names compare as SDL compares them, ignoring case.
bool same_driver(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool is_unseen(std::string_view driver) {
    for (const char* unseen : UNSEEN_DRIVERS)
        if (same_driver(driver, unseen)) return true;
    return false;
}

// The names of SDL_VIDEODRIVER's comma-separated list, in the order SDL tries them.
std::vector<std::string_view> asked_drivers() {
    std::vector<std::string_view> names;
    for (std::string_view list = asked_driver(); !list.empty();) {
        const size_t comma = list.find(',');
        names.push_back(list.substr(0, comma));
        list = comma == list.npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

// The first asked-for driver that SDL has, in SDL's own spelling; empty for none.
std::string first_known_driver() {
    for (std::string_view name : asked_drivers())
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
            if (same_driver(name, SDL_GetVideoDriver(i))) return SDL_GetVideoDriver(i);
    return {};
}

// The drivers of this SDL that show a window, as "x11, wayland, KMSDRM".
std::string seen_drivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (!is_unseen(SDL_GetVideoDriver(i)))
            names += (names.empty() ? "" : ", ") + std::string(SDL_GetVideoDriver(i));
    return names;
}

// Whether SDL will try the driver `name`: asked for by name, or, when SDL chooses,
// `chosen` (as SDL chooses with the hint that display_can_be_tried sets).
bool driver_tried(std::string_view name, bool chosen) {
    if (asked_driver() == nullptr) return chosen;
    for (std::string_view asked : asked_drivers())
        if (same_driver(asked, name)) return true;
    return false;
}

// Wayland is chosen with a Wayland display named and no X display beside it (with both,
// only X11 is asked for).
bool wayland_tried(bool x11, bool wayland) {
    return driver_tried("wayland", wayland && !x11);
}

// The displays that the drivers tried look for, as the messages name them: DISPLAY for
// X11, WAYLAND_DISPLAY (or its default) for Wayland.
std::string display_names() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string names;
    if (driver_tried("x11", x11 != nullptr))
        names = "DISPLAY=" + (x11 ? quoted_text(x11) : std::string("(not set)"));
    if (wayland_tried(x11 != nullptr, wayland != nullptr))
        names += (names.empty() ? "" : " and ") +
                 (wayland ? "WAYLAND_DISPLAY=" + quoted_text(wayland)
                          : std::string("the default Wayland display wayland-0"));
    return names.empty() ? "its display device" : names;
}

// The line for an asked-for driver that shows nothing, `driver` as SDL spells it.
std::string unseen_driver_error(const std::string& driver) {
    const std::string which = asked_drivers().size() == 1
                                  ? asked_driver_text()
                                  : asked_driver_text() + " names " + driver + ", which";
    return which + " shows no window that anyone could see; unset it, or name one of " +
           seen_drivers();
}

// The SDL_VIDEODRIVER asked for, when it is one: a driver this SDL has, and one that
// shows a window. False with the reason.
bool asked_driver_fits(std::string& error) {
    if (asked_driver() == nullptr) return true;
    const std::string driver = first_known_driver();
    if (driver.empty())
        error = asked_driver_text() + " names no video driver of this SDL; it has " +
                seen_drivers() + " (or unset SDL_VIDEODRIVER to let SDL choose)";
    else if (is_unseen(driver))
        error = unseen_driver_error(driver);
    return error.empty();
}

// The Wayland socket, when Wayland is to be tried: WAYLAND_DISPLAY (by default wayland-0)
// in XDG_RUNTIME_DIR, or a path of its own. False with the reason when it cannot be
// found, before the Wayland library says so in words of its own.
bool wayland_socket_named(bool x11, bool wayland, std::string& error) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!wayland_tried(x11, wayland) || (name != nullptr && name[0] == '/') ||
        std::getenv("XDG_RUNTIME_DIR") != nullptr)
        return true;
    error = (asked_driver() ? asked_driver_text() + " asks for Wayland"
                            : std::string("a graphical display is needed")) +
            ", but " + (name ? "WAYLAND_DISPLAY=" + quoted_text(name) : "the default wayland-0") +
            " names no socket: XDG_RUNTIME_DIR, the folder that holds it, is not set";
    return false;
}

// What was written to `file` since it was opened, on one line, blanks and line breaks
// run together.
std::string one_line_from(FILE* file) {
    std::string line;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!blank)
            line += static_cast<char>(c);
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// SDL_Init(SDL_INIT_VIDEO) with standard error going to a temporary file meanwhile;
// what the libraries wrote there, in `said`. Without a temporary file, as it is.
bool init_video_catching(std::string& said) {
    std::fflush(stderr);
    FILE* caught = std::tmpfile();
    const int kept = caught != nullptr ? dup(STDERR_FILENO) : -1;
    if (kept < 0 || dup2(fileno(caught), STDERR_FILENO) < 0) {
        if (kept >= 0) close(kept);
        if (caught != nullptr) std::fclose(caught);
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    said = one_line_from(caught);
    std::fclose(caught);
    return started;
}

} // namespace

bool display_can_be_tried(std::string& error) {
#if defined(__unix__) && !defined(__APPLE__)
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!x11 && !wayland && asked_driver() == nullptr) {
        error = "a graphical display is needed, but neither DISPLAY nor WAYLAND_DISPLAY is "
                "set (start it from a desktop session, or under Xvfb from package xvfb)";
        return false;
    }
    // Only the display that is named is tried: a Wayland library asked for a display
    // that is not there prints its own complaint.
    if (x11 && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (!wayland_socket_named(x11, wayland, error)) return false;
#endif
    return asked_driver_fits(error);
}

bool start_video(std::string& error) {
    std::string said;
    const bool started = init_video_catching(said);
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    if (started && (driver == nullptr || !is_unseen(driver))) {
        if (!said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
        return true;
    }
    if (started && asked_driver() != nullptr)
        error = unseen_driver_error(driver);
    else if (!said.empty())
        error = "cannot open a window at " + display_names() + ": the display library says " +
                quoted_text(said);
    else if (asked_driver() != nullptr)
        error = asked_driver_text() + " asks for a display, but none answers at " +
                display_names() + " (" + SDL_GetError() + ")";
    else
        error = "a graphical display is needed, but none answers at " + display_names() +
                (started ? "" : std::string(" (") + SDL_GetError() + ")") +
                "; it takes a running X11 or Wayland desktop, or Xvfb from package xvfb";
    if (started) SDL_Quit();
    return false;
}
