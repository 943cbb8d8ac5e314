// The short tone for a refused key, as every host sounds it: a square wave.
#pragma once

#include <cstdint>

constexpr int BEEP_HERTZ = 800;
constexpr int BEEP_MS = 250;
constexpr int16_t BEEP_LEVEL = 6000; // of 32767, well below full scale
