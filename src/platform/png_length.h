#pragma once
// What is told of a PNG before it is decoded: its length, found by walking
// its chunks to IEND, so a picture embedded in a longer stream can be
// skipped; and whether its header declares a size the game can draw.
#include <cstddef>
#include <cstdint>
#include <functional>

// Reads count bytes at offset into out; false when they are not there.
using TByteReader = std::function<bool(uint64_t offset, uint8_t* out, size_t count)>;

// 0 when the bytes are not a complete PNG within size.
uint64_t PngLength(const TByteReader& read, uint64_t size);
uint64_t PngLength(const uint8_t* bytes, size_t size);

// The largest width or height a picture may have. The game draws a field of
// 1680 x 1050 and its largest pictures are backgrounds of exactly that size;
// 4096 leaves room for any picture it can show, stays inside every graphics
// card's texture limit, and caps a decoded picture at 64 MB.
constexpr uint32_t MaxPictureSide = 4096;

// True when the bytes start with a PNG signature and an IHDR chunk whose
// width and height are both 1 to MaxPictureSide.
bool IsDrawablePng(const uint8_t* bytes, size_t size);
