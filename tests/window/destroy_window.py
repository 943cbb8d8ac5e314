#!/usr/bin/python3
"""Destroys the X window whose id is given, as a client other than its own would (a
window manager gone wrong, a test): destroy_window.py WINDOW-ID."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("destroy_window: no X display")
x11.XDestroyWindow(display, int(sys.argv[1]))
x11.XSync(display, 0)
x11.XCloseDisplay(display)
