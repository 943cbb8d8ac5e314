// A plan's bytes made in a process of its own. Fontconfig, GLib and Pango do not fail
// when memory runs out (under `ulimit -v`, say): they end the process, by a
// segmentation fault or GLib's trap, after lines of their own on standard error. Drawn
// apart, such an end is the child's alone, and the command reports it in one line.
#pragma once

#include <string>

#include "plan/command/plan_file.h"

// Runs `write` in a child process and hands back the bytes it made. False, with the
// reason in `error`, when `write` refused (its own reason), the child could not be
// started, or it ended otherwise than by finishing (its end named). A child ended by
// SIGTERM, SIGINT, SIGHUP, SIGQUIT or SIGPIPE ends this process by the same signal. What
// the child said on standard error is passed on when it finished; the child ends with
// this process.
bool make_bytes_apart(const PlanWriter& write, std::string& bytes, std::string& error);
