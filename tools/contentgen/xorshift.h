#pragma once
// The number sequence behind both the pictures' dice and the sounds' noise:
// cheap, and the same on every machine, so every build makes the same files.
#include <cstdint>

// Moves state on and returns it; state must not be 0.
inline uint32_t XorShift32(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}
