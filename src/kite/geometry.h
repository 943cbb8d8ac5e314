// The kite's shape in its own unit, worked out from its lengths: for drawing it at any
// scale. The origin is the top of the spine A; x grows to the right, y down the spine.
#pragma once

#include "kite/dimensions.h"

struct KitePoint {
    double x, y;
};

struct KiteGeometry {
    KitePoint a, b, c, d, e; // top, spar crossing, bottom, left and right spar ends
    KitePoint port_centre;   // on the spine, bc from A
    double port_diameter;    // ab
    KitePoint upper_bridle;  // the bridle's attachments on the spine: bridle_offset
    KitePoint lower_bridle;  // from A and from C
    double triangle_height;  // the bridle triangle's height over the sail: ab
};

// The corners, the port and the bridle points of a kite of these lengths.
KiteGeometry kite_geometry(const KiteDimensions& dimensions);
