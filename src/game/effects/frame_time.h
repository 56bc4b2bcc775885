#pragma once
// The frame counter held by FrameTimer; its scale always stays 1.
#include <cstdint>

#include "platform/object.h"

class TFrameTime {
 public:
  int64_t LastFrameTime = 0;
  int64_t CurrentFrameTime = 0;
  int64_t ElapsedTime = 0;
  float Scaler = 0.0f;
  int TickCount = 0;

  void Reset();
  static Ref<TFrameTime> Create();
  void Tick();
};
