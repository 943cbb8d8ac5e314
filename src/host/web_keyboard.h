// The page's key queue: the keys of the page's key presses, oldest first.
#pragma once

#include "host/host.h"

bool take_queued_key(HostKey& key);
bool key_queued();
void clear_queued_keys();
