// The program's version, CMake's project(VERSION), as every command prints it. The
// build defines KITE_VERSION through the kite_version target.
#pragma once
#include <string>

// What --version prints: "COMMAND VERSION" and a line break ("tessary-kite 1.1").
inline std::string version_line(const char* command) {
    return std::string(command) + " " + KITE_VERSION + "\n";
}
