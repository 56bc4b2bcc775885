#pragma once
// Hand-made archives, for directories the writer would never produce.
#include <cstdint>
#include <string>

#include "archive/pak_scramble.h"

inline std::string LittleInt(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  return out;
}

inline std::string Scrambled(std::string bytes, int32_t key) {
  ScramblePakBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), key);
  return bytes;
}

// data follows the position word as given (already scrambled when it should be);
// directory is the plain directory text.
inline std::string RawArchive(const std::string& data, const std::string& directory, int32_t dataKey,
                              int32_t positionKey, uint32_t count = 1) {
  uint32_t d = 4 + static_cast<uint32_t>(data.size());
  return LittleInt((d + 1) ^ static_cast<uint32_t>(positionKey)) + data + LittleInt(count) +
         Scrambled(directory, dataKey);
}
