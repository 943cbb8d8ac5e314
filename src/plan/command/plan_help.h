// The plan command's --help, made from the tables of units and papers and the
// options' defaults, so that it names what the command takes.
#pragma once

#include <string>

// The whole text of --help.
std::string plan_usage();
