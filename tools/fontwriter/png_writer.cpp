/*
 * Builds a complete PNG in memory from RGBA pixels. EncodePng checks the buffer against the size,
 * puts a filter byte before each row, compresses all rows in one zlib call and has PutChunk frame
 * each part. Failures leave as exceptions, so a returned string is a whole picture.
 */
#include "png_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace {

void PutBigEndian32(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

// The length counts the data alone, but the checksum covers type and data: the empty IEND has
// length 0 and still a checksum over its four letters.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian32(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  PutBigEndian32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    throw std::invalid_argument("EncodePng: pixel buffer does not match the size");
  }
  std::string header;
  PutBigEndian32(header, static_cast<uint32_t>(width));
  PutBigEndian32(header, static_cast<uint32_t>(height));
  // The explicit length is needed because the literal holds zero bytes, where a plain conversion
  // would stop.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

  // Each row starts with its filter byte (0, none).
  std::string raw;
  // A 2 by 2 picture makes 2 * (1 + 8) = 18 raw bytes.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(rgba.data()) + y * rowBytes, rowBytes);
  }
  // This is the worst case to allocate for; compress2 then replaces it with the size really used,
  // and the resize cuts off the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9) != Z_OK) {
    throw std::runtime_error("EncodePng: compression failed");
  }
  packed.resize(packedSize);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}
