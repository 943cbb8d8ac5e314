// frame-probe X Y RRGGBB SETTLE_MS PROGRAM [ARGUMENT...]: starts PROGRAM and watches the
// X display from outside, as a person looking at it would, until the screen pixel X, Y
// shows the colour RRGGBB: the first frame is presented. SETTLE_MS later it reads the
// program's peak resident memory (VmHWM), then asks it to quit (SIGTERM). Prints
//   first_frame_ms=T vm_hwm_kb=M status=S
// and exits 1 when the colour does not come within 30 s or the program ends before.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

using Clock = std::chrono::steady_clock;

// The colour of one image pixel as 0xRRGGBB, whatever the masks of the visual.
static unsigned long channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return ((pixel & mask) >> shift) * 255 / top;
}

static unsigned long screen_colour(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const unsigned long rgb = channel(pixel, image->red_mask) << 16 |
                              channel(pixel, image->green_mask) << 8 |
                              channel(pixel, image->blue_mask);
    XDestroyImage(image);
    return rgb;
}

static long vm_hwm_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:" && status >> word) return std::atol(word.c_str());
    return -1;
}

static pid_t start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// Polls the pixel until it shows `rgb`: the milliseconds since `began`; -1 when the
// program ended first, -2 after 30 s.
static double wait_for_colour(Display* display, int x, int y, unsigned long rgb, pid_t pid,
                              Clock::time_point began) {
    while (Clock::now() - began < std::chrono::seconds(30)) {
        if (screen_colour(display, x, y) == rgb)
            return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -2;
}

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: frame-probe X Y RRGGBB SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "frame-probe: no X display (DISPLAY)\n");
        return 2;
    }
    const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
    const Clock::time_point began = Clock::now();
    const pid_t pid = start(argv + 5);
    const double ms = wait_for_colour(display, std::atoi(argv[1]), std::atoi(argv[2]), rgb, pid,
                                      began);
    if (ms < 0) {
        std::fprintf(stderr, "frame-probe: %s showed no %s at %s, %s\n", argv[5], argv[3], argv[1],
                     argv[2]);
        if (ms < -1) kill(pid, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[4])));
    const long hwm = vm_hwm_kb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::printf("first_frame_ms=%.1f vm_hwm_kb=%ld status=%d\n", ms, hwm,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    XCloseDisplay(display);
    return 0;
}
