// Scan codes the key map tests press that the line editor does not act on (those are
// in text/edit_keys.h): the window and the page must still give them.
#pragma once

#include "shared/pc_keys.h"

constexpr uint8_t SCAN_UP = scan_code_of("Up", PcColumn::Plain);
constexpr uint8_t SCAN_PGUP = scan_code_of("PgUp", PcColumn::Plain);
constexpr uint8_t SCAN_DOWN = scan_code_of("Down", PcColumn::Plain);
constexpr uint8_t SCAN_PGDN = scan_code_of("PgDn", PcColumn::Plain);
constexpr uint8_t SCAN_CTRL_PGDN = scan_code_of("PgDn", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_HOME = scan_code_of("Home", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_PGUP = scan_code_of("PgUp", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_UP = scan_code_of("Up", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_DOWN = scan_code_of("Down", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_INS = scan_code_of("Ins", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_DEL = scan_code_of("Del", PcColumn::Ctrl);
constexpr uint8_t SCAN_CTRL_2 = scan_code_of("2", PcColumn::Ctrl);
