// The whole program on random keys: every run ends at a wait when the keys run out, or
// with the status of E (0), of a break (130) or of a failure report, and leaves a sane
// screen. The key count per input is bounded so that no input runs long.
#include "fuzz_common.h"

constexpr size_t MAX_KEYS = 2000;

static bool known_status(int status) {
    return status == 0 || status == 130 || status == 5 || status == 6 || status == 7;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fresh_program();
    script_type_keys(keys_of_bytes(data, size, true, MAX_KEYS));
    try {
        run_kite_program();
    } catch (const ScriptExit& end) {
        fuzz_check(known_status(end.status), "the program ended with an unknown status");
    } catch (const ScriptKeysEnded&) {
    }
    check_screen();
    fuzz_check(outline_cursor >= 1 && outline_cursor <= OUTLINE_ROWS + 1,
               "the outline cursor left the table");
    return 0;
}
