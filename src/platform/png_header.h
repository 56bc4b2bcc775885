#pragma once
// The size a PNG declares in its header, read before anything is decoded.
#include <cstddef>
#include <cstdint>

// The largest width or height a picture may have. The game draws a field of
// 1680 x 1050 and its largest pictures are backgrounds of exactly that size;
// 4096 leaves room for any picture it can show, stays inside every graphics
// card's texture limit, and caps a decoded picture at 64 MB.
constexpr uint32_t MaxPictureSide = 4096;

// True when the bytes start with a PNG signature and an IHDR chunk whose
// width and height are both 1 to MaxPictureSide.
bool IsDrawablePng(const uint8_t* bytes, size_t size);
