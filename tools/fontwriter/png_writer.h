#pragma once
// A minimal PNG encoder: 8-bit RGBA, no filtering, zlib-compressed.
#include <cstdint>
#include <string>
#include <vector>

// rgba holds width * height * 4 bytes, rows from the top.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);
