// The kite's lengths, worked out from the width typed.
#pragma once

// All single precision; every length but the width is a whole number.
struct KiteDimensions {
    float width;      // the spar D-E, as typed
    float two_thirds; // floor(0.666 x width)
    float ab;         // floor(two_thirds / 3): top of the spine A to the spar at B
    float bc;         // floor(ab x 2.5): the spar at B to the bottom C
    float ac;         // bc + ab: the whole spine
    float tail;       // floor(3.2 x width)
};

enum class DimensionOutcome {
    Value,          // every length fits in single precision
    LengthOverflow, // a length of the spine does not fit: "Overflow"
    TailOverflow,   // the tail does not fit: "Overflow"
};

struct DimensionResult {
    DimensionOutcome outcome;
    KiteDimensions dimensions; // all zero unless the outcome is Value
};

// Works the lengths out in order, each product formed exactly and floored; the first
// length beyond the single-precision range decides the outcome.
DimensionResult compute_dimensions(float width);

// Where the bridle legs attach, from the top and from the bottom: ab / 2.
float bridle_offset(const KiteDimensions& dimensions);
