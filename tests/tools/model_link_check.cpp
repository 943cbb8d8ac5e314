// Links the kite model alone: reads a width as the width prompt reads it and prints the
// lengths worked out from it, one per line. Any object or host function the model
// needed beyond its own library would stop this program from linking.
#include <cstdio>
#include <string>

#include "kite/dimensions.h"
#include "kite/geometry.h"
#include "numbers/number_format.h"
#include "numbers/parse_number.h"

static void print_length(const char* name, double value) {
    std::printf("%s%s\n", name, format_single(static_cast<float>(value)).c_str());
}

int main(int argc, char** argv) {
    const ParseResult width = parse_number(argc > 1 ? argv[1] : "30");
    if (width.outcome != ParseOutcome::Value) {
        std::fprintf(stderr, "kite-model-check: not a number\n");
        return 2;
    }
    const DimensionResult result = compute_dimensions(width.value);
    if (result.outcome != DimensionOutcome::Value) {
        std::fprintf(stderr, "kite-model-check: Overflow\n");
        return 1;
    }
    const KiteDimensions& d = result.dimensions;
    const KiteGeometry g = kite_geometry(d);
    print_length("D-E", d.width);
    print_length("A-B", d.ab);
    print_length("B-C", d.bc);
    print_length("A-C", d.ac);
    print_length("port centre", g.port_centre.y);
    print_length("port diameter", g.port_diameter);
    print_length("tail", d.tail);
    print_length("bridle from top", g.upper_bridle.y);
    print_length("bridle from bottom", g.c.y - g.lower_bridle.y);
    print_length("triangle height", g.triangle_height);
    return 0;
}
