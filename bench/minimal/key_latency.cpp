// key-latency WINDOW PID PRESSES KEY...: times, from outside, how long the X window
// WINDOW takes to show a key press, and what the process PID spends on it. Presses the
// keys (X key symbol names, taken in turn: "3 BackSpace") through XTest as a keyboard
// would and polls the window's pixels until they change. Each press must change the
// picture: a typed digit and its erasure do, and so do the two colours of an echo.
//
// The first round of the keys finds the area of the window that the keys change,
// polling the whole window; the PRESSES measured presses after it poll only that area,
// each after the window has been still for a while. Prints
//   presses=N missed=M median_ms=T p10_ms=T p90_ms=T max_ms=T ticks=K region=WxH+X+Y
// where ticks are the utime + stime clock ticks of PID over the measured presses and
// their frames, and missed counts presses that changed nothing within 2 s. Exits 1 when
// the first round changes nothing.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

struct Area {
    int x, y, w, h;
};

// A window that goes away or changes size between two polls makes XGetImage fail; the
// poll then just finds no picture.
static int x_errors;
static int count_x_error(Display*, XErrorEvent*) {
    ++x_errors;
    return 0;
}

// The region's pixels, row after row; empty when the window cannot be read.
static std::vector<char> grab(Display* display, Window window, const Area& r) {
    XImage* image = XGetImage(display, window, r.x, r.y, static_cast<unsigned>(r.w),
                              static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    const std::size_t size = static_cast<std::size_t>(image->bytes_per_line) * image->height;
    std::vector<char> pixels(image->data, image->data + size);
    XDestroyImage(image);
    return pixels;
}

static Area whole_window(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return {0, 0, 1, 1};
    return {0, 0, attributes.width, attributes.height};
}

// utime + stime of every thread of the process, in clock ticks; -1 when it is gone.
static long process_ticks(pid_t pid) {
    std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat_file)),
                           std::istreambuf_iterator<char>());
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return -1;
    // After the name: the state (field 3) ... utime (field 14), stime (field 15).
    const char* p = line.c_str() + name_end + 1;
    long fields[13] = {};
    for (int i = 0; i < 13; ++i) {
        char* end = nullptr;
        while (*p == ' ')
            ++p;
        if (i == 0) {
            ++p; // the state letter
            continue;
        }
        fields[i] = std::strtol(p, &end, 10);
        p = end;
    }
    return fields[11] + fields[12];
}

static double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

static void sleep_ms(double ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(ms * 1000)));
}

// Presses the key, polls the region until it differs from `before` and lets the key go:
// the milliseconds from the press to the change, or -1 when nothing changed in 2 s.
static double press_and_wait(Display* display, Window window, unsigned keycode, const Area& region,
                             const std::vector<char>& before) {
    const Clock::time_point pressed = Clock::now();
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XFlush(display);
    double latency = -1;
    while (ms_since(pressed) < 2000) {
        const std::vector<char> now = grab(display, window, region);
        if (!now.empty() && now != before) {
            latency = ms_since(pressed);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XFlush(display);
    return latency;
}

// The box around the pixels in which two grabs of the region `r` differ, added to `box`
// (w == 0: empty).
static void add_difference(const std::vector<char>& a, const std::vector<char>& b, const Area& r,
                           Area& box) {
    if (a.size() != b.size() || r.h == 0) return;
    const std::size_t row = a.size() / static_cast<std::size_t>(r.h);
    const std::size_t bytes_per_pixel =
        std::max<std::size_t>(row / static_cast<std::size_t>(r.w), 1);
    for (int y = 0; y < r.h; ++y)
        for (std::size_t i = 0; i < row; ++i) {
            const std::size_t at = static_cast<std::size_t>(y) * row + i;
            if (a[at] == b[at]) continue;
            const int x = std::min(static_cast<int>(i / bytes_per_pixel), r.w - 1);
            if (box.w == 0) {
                box = {x, y, 1, 1};
                continue;
            }
            const int right = std::max(box.x + box.w, x + 1),
                      bottom = std::max(box.y + box.h, y + 1);
            box.x = std::min(box.x, x);
            box.y = std::min(box.y, y);
            box.w = right - box.x;
            box.h = bottom - box.y;
        }
}

static double percentile(std::vector<double> values, double share) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: key-latency WINDOW PID PRESSES KEY...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "key-latency: no X display (DISPLAY)\n");
        return 2;
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "key-latency: the X server has no XTest extension\n");
        return 2;
    }
    XSetErrorHandler(count_x_error);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const pid_t pid = static_cast<pid_t>(std::atol(argv[2]));
    const int presses = std::atoi(argv[3]);
    std::vector<unsigned> keycodes;
    for (int i = 4; i < argc; ++i) {
        const KeySym symbol = XStringToKeysym(argv[i]);
        const unsigned code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0) {
            std::fprintf(stderr, "key-latency: no key for %s\n", argv[i]);
            return 2;
        }
        keycodes.push_back(code);
    }

    // The first round: where the keys change the window.
    const Area whole = whole_window(display, window);
    Area region{0, 0, 0, 0};
    for (const unsigned code : keycodes) {
        const std::vector<char> before = grab(display, window, whole);
        const double ms = press_and_wait(display, window, code, whole, before);
        sleep_ms(std::max(200.0, 3 * ms));
        if (ms >= 0) add_difference(before, grab(display, window, whole), whole, region);
    }
    if (region.w == 0) {
        std::fprintf(stderr, "key-latency: the keys changed nothing in the %d x %d window\n",
                     whole.w, whole.h);
        return 1;
    }
    region.x = std::max(region.x - 2, 0);
    region.y = std::max(region.y - 2, 0);
    region.w = std::min(region.w + 4, whole.w - region.x);
    region.h = std::min(region.h + 4, whole.h - region.y);

    // The measured presses. Each waits until the window is still: twice the last
    // latency and at least 20 ms, and a varying few ms more, so that the presses do not
    // keep step with anything periodic in the program.
    std::vector<double> latencies;
    int missed = 0;
    double last = 10;
    std::srand(1);
    const long ticks_before = process_ticks(pid);
    for (int i = 0; i < presses; ++i) {
        sleep_ms(std::max(20.0, 2 * last) + std::rand() % 10);
        const std::vector<char> before = grab(display, window, region);
        const double ms =
            press_and_wait(display, window, keycodes[static_cast<std::size_t>(i) % keycodes.size()],
                           region, before);
        if (ms < 0) {
            ++missed;
            continue;
        }
        latencies.push_back(ms);
        last = ms;
    }
    sleep_ms(std::max(100.0, 3 * last)); // the last frame's end, and the key's release
    const long ticks_after = process_ticks(pid);
    std::printf("presses=%d missed=%d median_ms=%.2f p10_ms=%.2f p90_ms=%.2f max_ms=%.2f "
                "ticks=%ld region=%dx%d+%d+%d\n",
                presses, missed, percentile(latencies, 0.5), percentile(latencies, 0.1),
                percentile(latencies, 0.9), percentile(latencies, 1.0),
                ticks_before < 0 || ticks_after < 0 ? -1 : ticks_after - ticks_before, region.w,
                region.h, region.x, region.y);
    XCloseDisplay(display);
    return 0;
}
