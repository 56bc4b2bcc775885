#pragma once
// The millisecond clock as the game reads it: widened to 64 bits, so a
// reading of 2^31 ms or more comes out negative.
#include <cstdint>

#include "platform/system.h"

inline int64_t ClockNow() { return static_cast<int64_t>(MillisecondClock()); }

// The length of a frame the game paces itself to, in ms.
constexpr int64_t kFrameMilliseconds = 16;
