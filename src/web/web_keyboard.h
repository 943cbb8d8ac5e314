// The page's keyboard calls (web_keyboard.cpp): the page writes a keydown's event.code
// and event.key into the two fields of web_key_fields, and calls web_key_down with the
// press's modifier bits (WebModifier, web_keys.h), which answers with a KeyUse. The page
// is handed these numbers at build time (web_page_constants_main.cpp).
#pragma once

constexpr int KEY_FIELD_SIZE = 64; // event.code and event.key, UTF-8, each cut to fit

// What web_key_down did with a press.
enum KeyUse : int { KEY_UNUSED = 0, KEY_QUEUED = 1, KEY_FULL_SCREEN = 2 };
