// The frames tool's PNG files, each written whole or not at all (shared/whole_file.h):
// an older file of that name stays as it was when a write fails. Each writer returns 0,
// or the errno of the step that failed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/host.h"

// Writes a 24-bit RGB PNG of 0xAARRGGBB pixels, the alpha left out.
int write_rgb_png(const std::string& path, const uint32_t* argb, int width, int height);

// Writes an 8-bit indexed PNG: pixel value = attribute, PLTE = the 16 colours.
int write_indexed_png(const std::string& path, const uint8_t* attributes, int width, int height,
                      const std::array<uint32_t, 16>& rgb);

// Writes the picture as the PNG DIRECTORY/NAME: indexed, or with a shown width the
// picture as the window shows it at that size (RGB). NAME is whole or absent, and a
// symlink at NAME is replaced, never followed; nothing is left behind on a failure.
int write_frame_png(const std::string& directory, const std::string& name,
                    const HostPicture& picture, int shown_width = 0, int shown_height = 0);
