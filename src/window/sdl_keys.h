// The window's keyboard: SDL key presses and typed text as the PC keys of the program,
// queued for it to take.
#pragma once

#include <SDL.h>

#include "host/host.h"

// The PC key that a key press gives from its key, position and modifiers; empty when
// the press gives none itself (plain characters arrive as typed text instead).
HostKey host_key_of(const SDL_Keysym& keysym);

// Whether a key press is the one that switches full screen (shared/pc_key_press.h).
bool is_full_screen_key(const SDL_KeyboardEvent& key);

// Queues the keys of a key press or typed text event in the order typed (shared/key_queue.h).
// A press whose character also arrives as text right after it is queued once.
void queue_key_event(const SDL_Event& event);
