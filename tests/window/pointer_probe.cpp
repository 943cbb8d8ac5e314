// Tells whether the mouse pointer can be seen where it stands: prints "shown" when the
// cursor image there has any pixel that is not fully transparent, else "hidden".
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pointer-probe: no X display\n");
        return 2;
    }
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (cursor == nullptr) {
        std::fprintf(stderr, "pointer-probe: no cursor image\n");
        return 2;
    }
    bool shown = false;
    for (int i = 0; i < cursor->width * cursor->height; ++i)
        shown = shown || (cursor->pixels[i] >> 24) != 0;
    std::puts(shown ? "shown" : "hidden");
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
