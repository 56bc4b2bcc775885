/*
 * Keeps clock stamps and a tick count for the frame loop, with a fixed frame length of 16 ms.
 * Reset leaves TickCount alone, so the count runs on across resets.
 */
#include "game/effects/frame_time.h"

#include "game/effects/game_clock.h"

void TFrameTime::Reset() {
  LastFrameTime = CurrentFrameTime;
  CurrentFrameTime = ClockNow();
  ElapsedTime = kFrameMilliseconds;
  Scaler = 1.0f;
}

Ref<TFrameTime> TFrameTime::Create() {
  auto timer = std::make_shared<TFrameTime>();
  int64_t now = ClockNow();
  timer->LastFrameTime = now;
  timer->CurrentFrameTime = now + kFrameMilliseconds;
  timer->ElapsedTime = kFrameMilliseconds;
  timer->Scaler = 1.0f;
  timer->TickCount = 0;
  return timer;
}

void TFrameTime::Tick() {
  ++TickCount;
  Scaler = 1.0f;
}
