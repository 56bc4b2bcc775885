#pragma once
// The millisecond clock as the game reads it: widened to 64 bits, so a
// reading of 2^31 ms or more comes out negative.
#include <cstdint>

#include "platform/system.h"

inline int64_t ClockNow() { return static_cast<int64_t>(MillisecondClock()); }

// Milliseconds from the stamp to now. A stamp later than now means the clock
// wrapped since: the stamp moves to now and the count starts over, so a wait
// that the wrap cut short never waits for ever.
inline int64_t MillisecondsSince(int64_t& stamp) {
  const int64_t now = ClockNow();
  if (stamp > now) stamp = now;
  return now - stamp;
}

// The length of a frame the game paces itself to, in ms.
constexpr int64_t kFrameMilliseconds = 16;
