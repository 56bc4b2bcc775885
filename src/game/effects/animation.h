#pragma once
// A frame counter over a range of frame numbers, stepped once per frame.
#include <string>

#include "platform/object.h"

class TAnimation {
 public:
  static constexpr int Looped = 0;
  static constexpr int Once = 1;
  static constexpr int Pong = 2;

  int StartAnimation = 0;
  int EndAnimation = 0;
  float CFrame = 0.0f;           // users take its integer part as the frame
  float FramesPerSecond = 0.5f;  // frames added per update, despite the name
  int AniType = Looped;
  std::string AName;
  float Direction = 1.0f;  // only Pong turns

  void NextFrame();
  static Ref<TAnimation> Create(int start, int end, int type, float step, const std::string& name);
  // Each ninja runs its own copy of a shared template; the copy starts forwards.
  Ref<TAnimation> Clone() const;
};
