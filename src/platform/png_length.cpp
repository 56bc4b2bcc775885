/*
 * Finds where a PNG ends by hopping from chunk to chunk, and checks the size its header declares.
 * The walk asks a reader callback for 8 bytes at a time, so the picture need not be in memory; the
 * overload for a byte array wraps the array in such a callback.
 */
#include "platform/png_length.h"

#include <cstring>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

bool DrawableSide(uint32_t side) { return side >= 1 && side <= MaxPictureSide; }

}  // namespace

uint64_t PngLength(const TByteReader& read, uint64_t size) {
  uint8_t header[8];
  if (size < sizeof kSignature || !read(0, header, sizeof header) ||
      std::memcmp(header, kSignature, sizeof kSignature) != 0) {
    return 0;
  }
  uint64_t at = sizeof kSignature;
  // Each chunk: 4-byte length, 4-byte type, data, 4-byte CRC.
  while (size - at >= 12) {
    if (!read(at, header, 8)) return 0;
    const uint64_t length = BigEndian32(header);
    // Comparing with what is left keeps at within size, so size - at cannot wrap in the loop
    // condition.
    if (length > size - at - 12) return 0;
    // The first chunk starts at 8; with a length of 13 the next one starts at 8 + 12 + 13 = 33.
    at += 12 + length;
    if (std::memcmp(header + 4, "IEND", 4) == 0) return at;
  }
  return 0;
}

uint64_t PngLength(const uint8_t* bytes, size_t size) {
  return PngLength(
      [bytes, size](uint64_t offset, uint8_t* out, size_t count) {
        // Subtracting avoids the overflow that offset + count could have.
        if (offset > size || count > size - offset) return false;
        std::memcpy(out, bytes + offset, count);
        return true;
      },
      size);
}

bool IsDrawablePng(const uint8_t* bytes, size_t size) {
  // Signature, then the IHDR chunk: length 13, type, width, height.
  if (size < 24 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
  if (BigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  return DrawableSide(BigEndian32(bytes + 16)) && DrawableSide(BigEndian32(bytes + 20));
}
