// Whether a display can show the window, checked before and while SDL starts, and the
// one line that says why not: no display named, a driver asked for that SDL lacks or
// that shows nothing, a display that does not answer or refuses the connection.
#pragma once

#include <string>

// The checks that need no display connection: a display named (DISPLAY, WAYLAND_DISPLAY
// or SDL_VIDEODRIVER), a Wayland socket that can be found when Wayland is to be tried,
// and an SDL_VIDEODRIVER that names a driver of this SDL which shows a window (not dummy,
// offscreen or evdev). False with the reason in `error`. Only X11 is tried when DISPLAY
// alone is set, so that no Wayland library prints a complaint of its own.
bool display_can_be_tried(std::string& error);

// SDL's video started, with what the display libraries print on standard error meanwhile
// (libX11's word on a refused authorisation) caught. True when it started on a driver
// that shows a window; false with one line in `error` that names the cause, the
// libraries' own words in it. When it starts, what they printed is passed on, on one
// line.
bool start_video(std::string& error);
