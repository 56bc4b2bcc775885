/*
 * XORs a buffer in place with a repeating four-byte key, by words and then by single bytes; key 0
 * leaves it untouched.
 */
#include "archive/pak_scramble.h"

#include <cstring>

void ScramblePakBytes(uint8_t* bytes, size_t count, int32_t key) {
  if (key == 0) return;
  uint8_t keyBytes[4];
  uint32_t k = static_cast<uint32_t>(key);
  for (int i = 0; i < 4; ++i) keyBytes[i] = static_cast<uint8_t>(k >> (8 * i));
  uint32_t word;
  std::memcpy(&word, keyBytes, 4);  // the key laid out as it sits in the file
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    uint32_t w;
    std::memcpy(&w, bytes + i, 4);
    w ^= word;
    std::memcpy(bytes + i, &w, 4);
  }
  // i is a multiple of 4 on entry, so the key stays in step: of 10 bytes, the last two use
  // keyBytes 0 and 1.
  for (; i < count; ++i) bytes[i] ^= keyBytes[i % 4];
}
