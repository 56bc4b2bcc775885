/*
 * Works out a PNG's length by hopping from chunk header to chunk header, decoding nothing, then
 * rewinds and copies that span into a memory bank which picture wraps. picture is cleared first,
 * so it stays null unless the result is Complete.
 */
#include "text/png_extent.h"

#include <cstring>

namespace {

const uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A read may deliver less than asked, so it is repeated for the rest; 0 or less before count runs
// out is a failure.
bool ReadFully(TStream& stream, uint8_t* buffer, int count) {
  while (count > 0) {
    const int got = stream.Read(buffer, count);
    if (got <= 0) return false;
    buffer += got;
    count -= got;
  }
  return true;
}

}  // namespace

PngExtent ReadEmbeddedPng(TStream& stream, Ref<TStream>& picture) {
  picture = nullptr;
  const int64_t start = stream.Pos();
  const int64_t size = stream.Size();

  uint8_t head[8];
  if (size - start < 8 || stream.Read(head, 8) != 8 || std::memcmp(head, Signature, 8) != 0) {
    stream.Seek(start);
    return PngExtent::NotPng;
  }

  // Each chunk: length, type, data, CRC. Lengths are checked against the
  // stream before anything is skipped.
  int64_t pos = start + 8;
  for (;;) {
    uint8_t chunk[8];
    // Twelve bytes is the smallest chunk: 4 of length, 4 of type, 4 of CRC. An IEND of length 0
    // fits exactly.
    if (size - pos < 12 || stream.Read(chunk, 8) != 8) break;
    const int64_t length = BigEndian32(chunk);
    if (length > 0x7FFFFFFF || size - pos - 12 < length) break;
    pos += 12 + length;
    stream.Seek(pos);
    // Keeps the total within the int that ReadFully takes as its count.
    if (pos - start > 0x7FFFFFFF) break;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) {
      Ref<TBank> bank = AllocateBank(pos - start);
      stream.Seek(start);
      if (!ReadFully(stream, bank->Buf(), static_cast<int>(pos - start))) break;
      picture = TBankStream::Create(bank);
      return PngExtent::Complete;
    }
  }
  stream.Seek(size);
  return PngExtent::Truncated;
}
