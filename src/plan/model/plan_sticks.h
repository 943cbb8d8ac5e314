// The spars to buy: the pieces the plan needs, cut from sticks of the builder's stock in
// as few sticks as they allow, a piece longer than the stock made of lengths joined by
// ferrules. Every length is in whole tenths of a millimetre, so that lengths compare
// exactly.
#pragma once

#include <string>
#include <vector>

#include "kite/dimensions.h"

// A piece the plan needs, by the cutting list's name: the spine or the spar.
struct PlanPiece {
    std::string name;
    long long length;
};

// One stick of the stock and the lengths cut from it, longest first.
struct PlanStick {
    long long length;
    std::vector<long long> cuts;
};

struct PlanSticks {
    std::string too_long;          // the piece more than the most lengths joined, or empty
    std::vector<long long> cuts;   // every length to cut, each piece's joined lengths apart
    std::vector<PlanStick> sticks; // the least that hold the cuts
    int ferrules;                  // one at each joint
    long long ferrule;             // each ferrule's length, tube bought beside the sticks
};

// The plan works out the sticks when no piece is more than this many lengths joined (a
// kite of metres on short stock is not built so); past it, it says so and lists none.
constexpr int PLAN_MOST_JOINED_LENGTHS = 8;
// The longest stock taken, in tenths of a millimetre (1 km); a longer one is refused.
constexpr long long PLAN_LONGEST_STOCK = 10'000'000;

// The pieces of a kite whose unit is `unit_mm` long: the spine A-C and the spar D-E.
std::vector<PlanPiece> plan_pieces(const KiteDimensions& dimensions, double unit_mm);

// A length in millimetres as whole tenths, to the nearest; at most 10^15 (longer lengths
// are all more than the most lengths joined of the longest stock).
long long plan_tenths(double millimetres);

// The lengths a piece is cut in: itself when it fits the stock, else the fewest equal
// lengths (to a tenth of a millimetre) that do, joined by ferrules.
std::vector<long long> piece_lengths(long long piece, long long stock);

// Why this stock and ferrule cannot make the pieces, or empty when they can. A ferrule
// is pushed half into each length it joins, so a joined length must be at least the
// ferrule long; equal lengths over half the stock are that long when the stock is at
// least twice the ferrule. The stock is at most PLAN_LONGEST_STOCK. `stock_text` and
// `ferrule_text` are the two as typed (or their defaults), already quoted.
std::string sticks_refusal(const std::vector<PlanPiece>& pieces, long long stock,
                           long long ferrule, const std::string& stock_text,
                           const std::string& ferrule_text);

// The pieces cut from the fewest sticks of `stock`: an exact search, the cuts being few.
// No cuts and no sticks when a piece would be more than PLAN_MOST_JOINED_LENGTHS joined.
// The pieces must pass sticks_refusal.
PlanSticks plan_sticks(const std::vector<PlanPiece>& pieces, long long stock, long long ferrule);

// The least count of sticks of `stock` that hold these cuts, found by trying every way
// of placing them (longest first, a new stick only when no open one has room).
int least_sticks(std::vector<long long> cuts, long long stock,
                 std::vector<PlanStick>* sticks = nullptr);
