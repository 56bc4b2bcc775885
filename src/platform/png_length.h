#pragma once
// The length of a PNG file at the start of some bytes, found by walking its
// chunks to IEND, so a picture embedded in a longer stream can be skipped.
#include <cstddef>
#include <cstdint>
#include <functional>

// Reads count bytes at offset into out; false when they are not there.
using TByteReader = std::function<bool(uint64_t offset, uint8_t* out, size_t count)>;

// 0 when the bytes are not a complete PNG within size.
uint64_t PngLength(const TByteReader& read, uint64_t size);
uint64_t PngLength(const uint8_t* bytes, size_t size);
