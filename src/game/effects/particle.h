#pragma once
// Short-lived sprites: glows, puffs, droplets, plant bursts and the towers'
// arrows. Each lives on ParticleList until its lifetime has passed.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/object.h"

class CPBody;
class CPShape;
class TNinja;

class TParticle : public std::enable_shared_from_this<TParticle> {
 public:
  static constexpr int Plain = 0;
  static constexpr int Arrow = 1;  // kills every ninja it comes near

  int ParticleType = 0;
  Ref<CPBody> Body;  // a body particle rides on it
  Ref<CPShape> Shape;
  Ref<TNinja> uNinja;
  float X = 0, Y = 0;
  float XVel = 0, YVel = 0;  // units per step
  std::vector<Ref<TImage>> Frames;
  int AnimStart = 0, AnimEnd = 0;
  float RotationDelta = 0;
  float StartAlpha = 0;
  float AlphaDelta = 0;
  int RepeatCount = 0;
  int PingPong = 0;  // past AnimEnd: 0 loops, 1 stays on AnimEnd
  int64_t LastAMill = 0;
  int64_t LastMMill = 0;
  int64_t LifeTime = 0;  // game time at creation
  int64_t FrameDelay = 0;
  int64_t MoveDelay = 0;
  float Falloff = 0;
  float Gravity = 0;
  int CurrentFrame = 0;
  float CurrentAlpha = 0;
  float CurrentRot = 0;
  int64_t Duration = 0;  // ms
  float CurrentScale = 0;
  float ScaleDelta = 0;
  int R = 255, G = 255, B = 255;
  float Size = 3.0f;

  // A new particle with the usual defaults, appended to ParticleList.
  static Ref<TParticle> Create(float x, float y);
  void SetVelocity(float xvel, float yvel);
  void SetAnim(int start, int end, const std::vector<Ref<TImage>>& frames);
  void SetRGB(int r, int g, int b);
  // One step at the frame's game time; an expired particle leaves
  // ParticleList (and the space).
  void Update(int64_t now);
  void Draw();
};

// Steps and draws every particle once at the frame's game time; arrows kill
// the ninjas they reach.
void UpdateParticles(int64_t now);

// A particle on a small physics body, drawn as a line from its ninja.
void SpawnBodyParticle(int x, int y, int vx, int vy, const Ref<TNinja>& ninja);
