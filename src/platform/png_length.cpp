#include "platform/png_length.h"

#include <cstring>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

size_t PngLength(const uint8_t* bytes, size_t size) {
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return 0;
  size_t at = sizeof kSignature;
  // Each chunk: 4-byte length, 4-byte type, data, 4-byte CRC.
  while (size - at >= 12) {
    const uint64_t length = BigEndian32(bytes + at);
    const bool end = std::memcmp(bytes + at + 4, "IEND", 4) == 0;
    if (length > size - at - 12) return 0;
    at += 12 + static_cast<size_t>(length);
    if (end) return at;
  }
  return 0;
}
