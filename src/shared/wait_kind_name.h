// The names of the program's waits, as the frames tool prints them and the page reports
// them: input, anykey, choice, report, again.
#pragma once

#include "host/host.h"

constexpr const char* wait_kind_name(WaitKind kind) {
    switch (kind) {
    case WaitKind::Input: return "input";
    case WaitKind::AnyKey: return "anykey";
    case WaitKind::Choice: return "choice";
    case WaitKind::Report: return "report";
    case WaitKind::Again: return "again";
    }
    return "?";
}
