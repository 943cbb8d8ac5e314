/*
 * Ends the run, either quietly with status 0 or through a report on the text screen.
 * report_failure settles the status, writes the message and, for a numbered failure, the step's
 * address, then close_report waits for a key. Both ways restore the start screen before host_exit.
 */
#include "report/failure_report.h"

#include <array>
#include <cstdio>

#include "host/host.h"
#include "text/keyboard.h"
#include "text/screen_mode.h"
#include "text/text_output.h"

// One fixed segment:offset per failing step, in FailSite order.
constexpr FailLocation FailLocations[] = {
    {0x1C2E, 0x0A14}, // GraphicsMode
    {0x1C2E, 0x0A6B}, // SetColours
    {0x1C2E, 0x0B02}, // Locate
    {0x1C2E, 0x0C3D}, // LinePoint
    {0x1C2E, 0x0C91}, // LineClip
    {0x1C2E, 0x0D47}, // EllipseArgument
    {0x1C2E, 0x0E25}, // FillQueue
    {0x1C2E, 0x0E02}, // FillStart
    {0x1A00, 0x01B6}, // TailStore
    {0x1A00, 0x0172}, // DimensionStore
    {0x1C2E, 0x0F4A}, // LineInput
    {0x1A00, 0x0214}, // OutlineRead
};
// This checks the count, not the order: fail_location indexes by enumerator, so a new row must sit
// at its enumerator's position, whatever its offset.
static_assert(std::size(FailLocations) == FAIL_SITE_COUNT, "one location per failing step");

constexpr int REPORT_PAUSE_MS = 300;
constexpr int BREAK_STATUS = 130;

FailLocation fail_location(FailSite site) { return FailLocations[static_cast<int>(site)]; }

int failure_status(RunError error) {
    // The break's own number is 0, which as an exit status would mean success.
    return error.number == BREAK_KEY.number ? BREAK_STATUS : error.number;
}

// "Hit any key", a short pause, then one key typed after the pause; then the end.
[[noreturn]] static void close_report(int status) {
    new_line();
    put_text("Hit any key to return to system");
    host_pause_ms(REPORT_PAUSE_MS);
    // Drops keys typed before or during the pause, so typing ahead cannot dismiss the report
    // unread.
    host_discard_keys();
    HostKey key;
    for (WaitKind kind = WaitKind::Report; !host_take_key(key); kind = WaitKind::Again)
        wait_for_key(kind);
    new_line();
    restore_start_screen();
    host_exit(status);
}

void report_failure(const RunFailure& failure) {
    const RunError error = failure.error;
    const int status = failure_status(error);
    host_failure_status(status);
    if (error.number == BREAK_KEY.number) {
        host_discard_keys();
        put_text(error.message);
        close_report(status);
    }
    FailLocation where = fail_location(failure.site);
    // Holds exactly nine characters, as in 1C2E:0A14, and the terminating null.
    char address[10];
    std::snprintf(address, sizeof address, "%04X:%04X", where.segment, where.offset);
    new_line();
    put_text(error.message);
    put_text(" in ");
    put_text("module ");
    put_text("DRAVELOK");
    put_text(" at address ");
    put_text(address);
    new_line();
    close_report(status);
}

void end_program() {
    restore_start_screen();
    host_exit(0);
}
