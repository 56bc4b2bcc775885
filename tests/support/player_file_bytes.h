#pragma once
// The bytes of a player file as the game writes it: the name on a line of its
// own, then level, score and shurikens as little-endian 32-bit numbers.
#include <cstdint>
#include <string>

inline std::string Int32(int v) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return bytes;
}

inline std::string PlayerFile(const std::string& name, int level, int score, int shurikens) {
  return name + "\r\n" + Int32(level) + Int32(score) + Int32(shurikens);
}
