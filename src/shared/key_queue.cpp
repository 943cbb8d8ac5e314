/*
 * Keeps pending keys in one static deque, added at the back and taken from the front; taking from
 * an empty queue leaves the caller's key untouched.
 */
#include "shared/key_queue.h"

#include <deque>

static std::deque<HostKey> queued_keys;

void queue_key(HostKey key) { queued_keys.push_back(std::move(key)); }

bool take_queued_key(HostKey& key) {
    if (queued_keys.empty()) return false;
    key = std::move(queued_keys.front());
    queued_keys.pop_front();
    return true;
}

bool key_queued() { return !queued_keys.empty(); }

void clear_queued_keys() { queued_keys.clear(); }
