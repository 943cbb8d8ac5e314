/*
 * Lays the kite's points out along the spine at x = 0; only the spar ends lie off it.
 */
#include "kite/geometry.h"

KiteGeometry kite_geometry(const KiteDimensions& dimensions) {
    const double half_spar = double{dimensions.width} / 2;
    const double ab = dimensions.ab;
    const double ac = dimensions.ac;
    const double bridle = bridle_offset(dimensions);
    KiteGeometry g{};
    g.a = {0, 0};
    g.b = {0, ab};
    g.c = {0, ac};
    g.d = {-half_spar, ab};
    g.e = {half_spar, ab};
    g.port_centre = {0, dimensions.bc};
    g.port_diameter = ab;
    g.upper_bridle = {0, bridle};
    // Measured up from the bottom: ab 4 and ac 14 give 14 - 2 = 12.
    g.lower_bridle = {0, ac - bridle};
    g.triangle_height = ab;
    return g;
}
