/*
 * Splits the spine and the spar into lengths that fit the builder's stock and packs those lengths
 * into the fewest sticks. sticks_refusal is to be asked first, since plan_sticks divides by the
 * stock without checking it. plan_sticks splits each piece with piece_lengths and hands all the
 * cuts together to least_sticks, so one stick may hold lengths of both pieces.
 */
#include "plan/model/plan_sticks.h"

#include <algorithm>
#include <cmath>
#include <functional>

std::vector<PlanPiece> plan_pieces(const KiteDimensions& k, double unit_mm) {
    return {{"spine", plan_tenths(double(k.ac) * unit_mm)},
            {"spar", plan_tenths(double(k.width) * unit_mm)}};
}

long long plan_tenths(double millimetres) {
    // Capped before rounding, because llround has no defined result for a value beyond long long.
    // 12.74 mm becomes 127.
    return std::llround(std::min(millimetres * 10, 1e15));
}

namespace {

// How many lengths of at most `most` make `length`: the least whole count.
long long lengths_in(long long length, long long most) { return (length + most - 1) / most; }

} // namespace

std::vector<long long> piece_lengths(long long piece, long long stock) {
    // A piece of 1000 on a stock of 400 takes 3 lengths: 334, 333 and 333. A piece of 0 takes
    // none, and the divisions by count are then not reached.
    const long long count = lengths_in(piece, stock);
    std::vector<long long> lengths;
    // The longer lengths first, a tenth longer than the others, so that they sum exactly.
    for (long long i = 0; i < count; ++i) lengths.push_back(piece / count + (i < piece % count));
    return lengths;
}

std::string sticks_refusal(const std::vector<PlanPiece>& pieces, long long stock,
                           long long ferrule, const std::string& stock_text,
                           const std::string& ferrule_text) {
    if (stock > PLAN_LONGEST_STOCK) {
        return "the stock " + stock_text + " is longer than 1 km: give the length of one stick";
    }
    for (const PlanPiece& piece : pieces) {
        if (piece.length <= stock) continue;
        if (stock < 2 * ferrule) {
            return "the stock " + stock_text + " is too short for the " + piece.name +
                   " even with ferrules of " + ferrule_text +
                   ": a ferrule goes half into each length it joins, so "
                   "each length must be at least the ferrule long, and the stock at least "
                   "twice the ferrule";
        }
    }
    return "";
}

int least_sticks(std::vector<long long> cuts, long long stock, std::vector<PlanStick>* best) {
    std::sort(cuts.rbegin(), cuts.rend());
    std::vector<long long> room;
    std::vector<PlanStick> open, found;
    // One more than a stick for every cut, so the first complete placing is accepted.
    int least = static_cast<int>(cuts.size()) + 1;
    long long total = 0;
    for (long long cut : cuts) total += cut;
    // No placing does better than the cuts laid end to end: found that, the search ends.
    const int bound = static_cast<int>(lengths_in(total, stock));
    // Each cut in turn goes on every open stick with room, then on a new one.
    std::function<void(size_t)> place = [&](size_t next) {
        // A branch with as many sticks open as the best placing cannot beat it.
        if (static_cast<int>(open.size()) >= least || least == bound) return;
        if (next == cuts.size()) {
            least = static_cast<int>(open.size());
            found = open;
            return;
        }
        const long long cut = cuts[next];
        for (size_t s = 0; s < open.size(); ++s) {
            if (room[s] < cut) continue;
            // Undone after the call, so that the next stick is tried from the same state. `open`
            // is indexed anew each time because deeper calls may grow it and move its elements.
            room[s] -= cut;
            open[s].cuts.push_back(cut);
            place(next + 1);
            open[s].cuts.pop_back();
            room[s] += cut;
        }
        room.push_back(stock - cut);
        open.push_back({stock, {cut}});
        place(next + 1);
        open.pop_back();
        room.pop_back();
    };
    place(0);
    if (best != nullptr) *best = found;
    return least;
}

PlanSticks plan_sticks(const std::vector<PlanPiece>& pieces, long long stock, long long ferrule) {
    PlanSticks result{"", {}, {}, 0, ferrule};
    for (const PlanPiece& piece : pieces) {
        // Tested before the split, so a huge piece does not build a huge list. The fresh result
        // drops cuts already gathered from an earlier piece.
        if (lengths_in(piece.length, stock) > PLAN_MOST_JOINED_LENGTHS) {
            return {piece.name, {}, {}, 0, ferrule};
        }
        const std::vector<long long> lengths = piece_lengths(piece.length, stock);
        result.cuts.insert(result.cuts.end(), lengths.begin(), lengths.end());
        result.ferrules += static_cast<int>(lengths.size()) - 1;
    }
    least_sticks(result.cuts, stock, &result.sticks);
    return result;
}
