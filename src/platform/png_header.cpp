/*
 * Judges a PNG by its first 24 bytes alone: the signature and IHDR fields must match before the
 * two big-endian sides are range-checked.
 */
#include "platform/png_header.h"

#include <cstring>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores the highest byte first: 00 00 06 90 gives 0x690 = 1680.
uint32_t BigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

bool DrawableSide(uint32_t side) { return side >= 1 && side <= MaxPictureSide; }

}  // namespace

bool IsDrawablePng(const uint8_t* bytes, size_t size) {
  // Signature, then the IHDR chunk: length 13, type, width, height.
  if (size < 24 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
  if (BigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  return DrawableSide(BigEndian32(bytes + 16)) && DrawableSide(BigEndian32(bytes + 20));
}
