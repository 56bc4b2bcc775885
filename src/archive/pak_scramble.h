#pragma once
// XOR with the data key repeated as little-endian words from the first byte;
// the same call scrambles and unscrambles.
#include <cstddef>
#include <cstdint>

void ScramblePakBytes(uint8_t* bytes, size_t count, int32_t key);
