// The window's keyboard: SDL key presses and typed text as the PC keys of the program,
// and the queue in which they wait until the program takes them.
#pragma once

#include <SDL.h>

#include "host/host.h"

// The PC key that a key press gives from its key, position and modifiers; empty when
// the press gives none itself (plain characters arrive as typed text instead).
HostKey host_key_of(const SDL_Keysym& keysym);

// Queues the keys of a key press or typed text event in the order typed. A press whose
// character also arrives as text right after it is queued once.
void queue_key_event(const SDL_Event& event);

// Takes the oldest queued key; false when none is queued.
bool take_queued_key(HostKey& key);

// Whether a key is queued.
bool key_queued();

// Drops every queued key.
void clear_queued_keys();
