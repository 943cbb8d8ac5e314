// Kept apart from the rest of the window: the X11 header's names (AnyKey, Window) would
// clash with the program's own.
#include "window/sdl_display_errors.h"

// Built without the X11 headers (a machine whose SDL drives only Wayland or a console),
// there is no X display whose errors could end the window.
#if !__has_include(<X11/Xlib.h>)
void install_display_error_ending() {}
#else

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

// The display library as SDL loaded it, reached at run time so that the program links
// no X11 library of its own: only the functions that take an error handler and that
// name an error.
using ErrorHandlerSetter = XErrorHandler (*)(XErrorHandler);
using ErrorTextGetter = int (*)(Display*, int, char*, int);
static ErrorTextGetter get_error_text;

static int end_on_display_error(Display* display, XErrorEvent* error) {
    char text[128] = "";
    get_error_text(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "tessary-kite: the display ended the window: %s\n", text);
    _exit(1);
}

void install_display_error_ending() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    const auto set_handler = reinterpret_cast<ErrorHandlerSetter>(dlsym(x11, "XSetErrorHandler"));
    get_error_text = reinterpret_cast<ErrorTextGetter>(dlsym(x11, "XGetErrorText"));
    if (set_handler != nullptr && get_error_text != nullptr) set_handler(end_on_display_error);
}

#endif
