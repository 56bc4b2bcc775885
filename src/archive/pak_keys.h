#pragma once
// The archive's two scrambling keys; the game and the archive writer must agree.
#include <cstdint>

constexpr int32_t PakDataKey = 0x4B61E7D3;
constexpr int32_t PakPositionKey = 0x1C9A3F5B;
