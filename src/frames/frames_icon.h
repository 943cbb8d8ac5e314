// The program's icon, cut from the title picture: the small kite in flight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

// The icon, `size` x `size` pixels (0xAARRGGBB), cut from the title picture.
std::vector<uint32_t> make_icon(const HostPicture& title, int size);

// The icon for launchers that mask it: make_icon's kite at 80 % of `size` in the middle
// of a full square of the title's sky, the colour of the picture behind the kite.
std::vector<uint32_t> make_maskable_icon(const HostPicture& title, int size);

// Writes an icon as a C++ header that defines WINDOW_ICON_SIZE and WindowIcon[], whole
// or not at all (shared/whole_file.h); 0, or the errno of the step that failed.
int write_icon_header(const std::string& path, const std::vector<uint32_t>& icon, int size);
