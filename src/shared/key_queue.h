// The keys of the key presses that wait for the program, oldest first: filled by a
// host's keyboard (the window's events, the page's presses), emptied by host_take_key.
#pragma once

#include "host/host.h"

// Queues a key behind the others.
void queue_key(HostKey key);

// Takes the oldest queued key; false when none is queued.
bool take_queued_key(HostKey& key);

// Whether a key is queued.
bool key_queued();

// Drops every queued key.
void clear_queued_keys();
