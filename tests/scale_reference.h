// The sharp scaler's look done the plain way, for the scaler's tests and benchmark: the
// enlarged picture built pixel by pixel, then smoothed to the frame with a linear filter
// in doubles, then placed in black. Also random pictures to scale.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "host/host.h"
#include "shared/sharp_scale.h"

struct OwnedPicture {
    std::vector<uint8_t> attributes; // 640 x 350
    std::array<uint32_t, 16> rgb;
};

inline HostPicture host_picture(const OwnedPicture& picture) {
    return {picture.attributes.data(), picture.rgb};
}

// Random attributes (high bits set too: only the low four count) and a random palette.
inline OwnedPicture random_picture(uint32_t seed) {
    std::mt19937 random(seed);
    OwnedPicture picture{std::vector<uint8_t>(PICTURE_WIDTH * PICTURE_HEIGHT), {}};
    for (uint8_t& attribute : picture.attributes)
        attribute = static_cast<uint8_t>(random());
    for (uint32_t& colour : picture.rgb)
        colour = random() & 0xFFFFFF;
    return picture;
}

// The whole factor of each axis: the smallest that covers the frame, 16 at most.
inline int reference_factor(int size, int unit) {
    return std::clamp((size + unit - 1) / unit, 1, 16);
}

// The linear filter's two texels and the second one's share at output pixel i.
struct ReferenceSample {
    int first, second;
    double share;
};

inline ReferenceSample reference_sample(int i, int size, int texels) {
    const double s = (i + 0.5) * texels / size - 0.5;
    const double below = std::floor(s);
    const int first = static_cast<int>(below);
    return {std::clamp(first, 0, texels - 1), std::clamp(first + 1, 0, texels - 1), s - below};
}

// Channel `shift` of the four texels around the sample (top left, top right, bottom left,
// bottom right) blended by the sample's shares across and down.
inline int reference_channel(const uint32_t* corners, int shift, double sx, double sy) {
    auto channel = [&](int k) { return double((corners[k] >> shift) & 0xFF); };
    const double top = channel(0) * (1 - sx) + channel(1) * sx;
    const double bottom = channel(2) * (1 - sx) + channel(3) * sx;
    return static_cast<int>(std::lround(top * (1 - sy) + bottom * sy));
}

// The picture scaled into width x height pixels 0xFF000000 | 0xRRGGBB, row by row.
inline std::vector<uint32_t> reference_scale(const HostPicture& picture, int width, int height) {
    std::vector<uint32_t> out(size_t(width) * height, 0xFF000000u);
    const PictureFrame frame = picture_frame(width, height);
    if (frame.width <= 0 || frame.height <= 0) return out;
    const int fx = reference_factor(frame.width, PICTURE_WIDTH);
    const int fy = reference_factor(frame.height, PICTURE_HEIGHT);
    const int big_width = PICTURE_WIDTH * fx, big_height = PICTURE_HEIGHT * fy;
    std::vector<uint32_t> big(size_t(big_width) * big_height);
    for (int y = 0; y < big_height; ++y)
        for (int x = 0; x < big_width; ++x)
            big[size_t(y) * big_width + x] = picture_rgb(picture, x / fx, y / fy);
    for (int y = 0; y < frame.height; ++y) {
        const ReferenceSample v = reference_sample(y, frame.height, big_height);
        for (int x = 0; x < frame.width; ++x) {
            const ReferenceSample h = reference_sample(x, frame.width, big_width);
            const uint32_t corners[4] = {big[size_t(v.first) * big_width + h.first],
                                         big[size_t(v.first) * big_width + h.second],
                                         big[size_t(v.second) * big_width + h.first],
                                         big[size_t(v.second) * big_width + h.second]};
            uint32_t pixel = 0xFF000000u;
            for (int shift : {16, 8, 0})
                pixel |= uint32_t(reference_channel(corners, shift, h.share, v.share)) << shift;
            out[size_t(frame.y + y) * width + frame.x + x] = pixel;
        }
    }
    return out;
}
