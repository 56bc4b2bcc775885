#pragma once
// The length of a PNG file at the start of a buffer, found by walking its
// chunks to IEND, so a picture embedded in a longer stream can be skipped.
#include <cstddef>
#include <cstdint>

// 0 when the bytes are not a complete PNG.
size_t PngLength(const uint8_t* bytes, size_t size);
