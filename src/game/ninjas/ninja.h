#pragma once
// The ninja record: its body and shape, animation, heading, power countdowns
// and motion trail. Its behaviour lives with the ninja update.
#include <array>
#include <cstdint>

#include "platform/object.h"

class CPBody;
class CPShape;
class TAnimation;
class TCountDown;

class TNinja {
 public:
  static constexpr int TrailLength = 90;

  Ref<CPBody> Body;
  Ref<CPShape> shape;
  double Collide = 0.0;  // ground-contact counter; above 0 means on the ground
  int Dead = 0;
  int Home = 0;
  int Restart = 0;
  int RemoveNinja = 0;
  Ref<TAnimation> Anim;
  int Direction = 0;  // 0 heading right, 1 heading left
  int Drown = 0;
  Ref<TCountDown> Dashing;
  Ref<TCountDown> WaterRunning;
  Ref<TCountDown> Vanished;
  std::array<int, TrailLength> LastX{};
  std::array<int, TrailLength> LastY{};
  std::array<int, TrailLength> LastF{};
  std::array<double, TrailLength> LastR{};
  std::array<int, TrailLength> LastD{};
  float LastVx = 0.0f;
  Ref<TCountDown> Leaping;
  int Climbing = 0;
  int64_t LastSplash = 0;
  int Wall = 0;

  // A ninja with the starting animation and countdowns.
  static Ref<TNinja> Create();
};
