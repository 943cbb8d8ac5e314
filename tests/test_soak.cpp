// A soak of the whole program: a long stream of random keys, typed one at each wait,
// through as many runs as the stream lasts. A run that ends (E, a break, a failure
// report) is followed by a new one on the keys that are left. Run alone with
// --gtest_filter='Soak.*'; KITE_SOAK_KEYS sets the number of random keys.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "shared/pc_keys.h"
#include "text/edit_keys.h"

constexpr long SOAK_KEYS = 1000000;
constexpr uint32_t SOAK_SEED = 20240611;

// Keys of the line editor and the waits, besides digits and the four choice letters.
static const std::vector<HostKey> EditingKeys = {
    "\b", "\t", "\x1b", "\x12", "\x14", "\x05", "\x0b", "\x0e", "\x02", "\x06", "\x15",
    scan_key(SCAN_LEFT), scan_key(SCAN_RIGHT), scan_key(SCAN_HOME), scan_key(SCAN_END),
    scan_key(SCAN_DEL), scan_key(SCAN_INS), scan_key(SCAN_CTRL_LEFT),
    scan_key(SCAN_CTRL_RIGHT), scan_key(SCAN_CTRL_END),
};

struct KeyWeight {
    int weight; // out of 1000
    char kind;  // d digit, n number character, \r Enter, k editing key, c choice letter,
                // b random byte, s random scan code, C Ctrl+C, B Ctrl+Break,
                // o a width too large for the tail length (digit, E, 3, 8)
};

constexpr KeyWeight KeyWeights[] = {
    {320, 'd'}, {60, 'n'}, {90, '\r'}, {220, 'k'}, {90, 'c'},
    {120, 'b'}, {94, 's'}, {2, 'C'}, {2, 'B'}, {2, 'o'},
};

// Appends one random key, or the few keys of a too-large width.
static void add_random_key(std::mt19937& random, std::vector<HostKey>& keys) {
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    int roll = static_cast<int>(pick(1000));
    char kind = 'b';
    for (const KeyWeight& w : KeyWeights) {
        if (roll < w.weight) {
            kind = w.kind;
            break;
        }
        roll -= w.weight;
    }
    auto digit = [&] { return HostKey(1, static_cast<char>('0' + pick(10))); };
    switch (kind) {
    case 'd': keys.push_back(digit()); break;
    case 'n': keys.push_back(HostKey(1, ".-+EeDd&Hh!#% "[pick(14)])); break;
    case '\r': keys.push_back("\r"); break;
    case 'k': keys.push_back(EditingKeys[pick(EditingKeys.size())]); break;
    case 'c': keys.push_back(HostKey(1, "RrEe"[pick(4)])); break;
    case 's': keys.push_back(scan_key(static_cast<uint8_t>(1 + pick(255)))); break;
    case 'C': keys.push_back("\x03"); break;
    case 'B': keys.push_back(ctrl_break_key()); break;
    case 'o': keys.insert(keys.end(), {digit(), "E", "3", "8"}); break;
    default: keys.push_back(HostKey(1, static_cast<char>(1 + pick(255))));
    }
}

static long soak_key_count() {
    const char* text = std::getenv("KITE_SOAK_KEYS");
    return text ? std::atol(text) : SOAK_KEYS;
}


static bool screen_is_sane() {
    for (Attribute a : display.pixels)
        if (a > 15)
            return false;
    return text_cursor.row >= 1 && text_cursor.row <= 25 && text_cursor.column >= 1 &&
           text_cursor.column <= 81 && outline_cursor >= 1 && outline_cursor <= 46;
}

TEST(Soak, MillionRandomKeysThroughTheWholeProgram) {
    script_reset();
    script_keep_frames(false);
    std::mt19937 random(SOAK_SEED);
    std::vector<HostKey> keys;
    for (long n = soak_key_count(); static_cast<long>(keys.size()) < n;)
        add_random_key(random, keys);
    script_type_keys(keys);
    // From any wait this ends on E: the line is cleared and 1 entered, any key, then e.
    ASSERT_TRUE(script_type("{Esc}1{Enter}xe"));

    std::map<int, int> endings; // exit status -> runs
    int status = 0, final_status = -1;
    HostKey final_key;
    for (;;) {
        reset_program_state(); // the keys still to be typed stay
        status = exit_status_of([] { run_kite_program(); });
        ASSERT_TRUE(screen_is_sane()) << "after a run that ended with " << status;
        if (status == -2)
            break;
        ASSERT_TRUE(status == 0 || status == 130 || status == 5 || status == 6 || status == 7)
            << "a run ended with " << status;
        ++endings[status];
        final_status = status;
        final_key = last_key;
        ASSERT_TRUE(status != 0 || !display.mode_active) << "E ended in the graphics mode";
    }
    // The keys ran out in a fresh run, at the width prompt: the one before ended on E.
    EXPECT_EQ(text_cursor.row, 23);
    EXPECT_EQ(text_cursor.column, 36);
    EXPECT_EQ(final_status, 0);
    EXPECT_EQ(final_key, "e");
    std::string summary;
    for (auto [end, runs] : endings)
        summary += " status " + std::to_string(end) + ": " + std::to_string(runs);
    std::printf("soak: %zu keys,%s\n", keys.size(), summary.c_str());
}
