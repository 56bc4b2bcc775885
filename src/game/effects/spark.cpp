/*
 * Throws bursts of sparks in random directions from a point in a small 3D space, and projects them
 * onto the screen. The three Add methods differ in how they choose colour, speed and starting
 * point, and all end in AddSpark, which appends to SparkList. DrawSparks moves, fades and draws
 * one layer per call, so a spark's age is counted in draws of its layer, not in milliseconds.
 */
#include "game/effects/spark.h"

#include "game/globals.h"
#include "game/startup_shared.h"
#include "platform/draw.h"
#include "platform/maths.h"
#include "platform/random.h"

namespace {
constexpr float kStartDepth = 180.0f;
constexpr float kProjection = 500.0f;

struct Burst {
  int x, y, z, layer;
  float grav;
};

// Random origins are drawn x before y, ahead of any other random number.
Burst MakeBurst(int x, int y, int z, int layer, float grav) {
  if (x == spark::RandomOrigin) x = RandomInt(100, 1580);
  if (y == spark::RandomOrigin) y = RandomInt(150, 350);
  return {x, y, z, layer, grav};
}

float RandomSingle(double a, double b) { return static_cast<float>(RandomFloat(a, b)); }

// The speed of a burst: 0 asks for one random speed for the whole burst.
float BurstSpeed(float& speed) {
  // Written back through the reference, so the first spark draws the speed and the later ones find
  // it set.
  if (speed == 0) speed = RandomSingle(0.05, 0.15);
  return speed;
}

void AddSpark(const Burst& burst, float px, float py, float pz, float s, float a1, float a2,
              float r, float g, float b, float alpha) {
  auto sp = std::make_shared<spark>();
  sp->x = px;
  sp->y = py;
  sp->z = pz;
  // a1 tilts the direction into the depth and a2 turns it within the screen plane; the whole
  // vector has length s. With both at 0 the spark flies straight along x.
  sp->xd = static_cast<float>(CosDegrees(a1) * CosDegrees(a2) * s);
  sp->yd = static_cast<float>(CosDegrees(a1) * SinDegrees(a2) * s);
  sp->zd = static_cast<float>(SinDegrees(a1) * s);
  sp->vy = 0;
  sp->r = r;
  sp->g = g;
  sp->b = b;
  sp->Alpha = alpha;
  sp->Fore = burst.layer;
  sp->grav = burst.grav;
  sp->OriginX = burst.x;
  sp->OriginY = burst.y;
  sp->OriginZ = burst.z;
  SparkList.AddLast(sp);
}

struct Jitter {
  float x, y, z;
};

Jitter RandomStart() {
  float px = static_cast<float>(RandomInt(-5, 5));
  float py = static_cast<float>(RandomInt(-5, 5));
  float pz = kStartDepth + static_cast<float>(RandomInt(-1, 1));
  return {px, py, pz};
}
}  // namespace

void spark::AddSparks(int count, int x, int y, int z, int layer, float grav) {
  Burst burst = MakeBurst(x, y, z, layer, grav);
  // Drawn once, so the whole burst shares one colour; the added 55 keeps each channel off black.
  // Speeds, in contrast, are drawn per spark.
  float r = static_cast<float>(RandomInt(1, 200) + 55);
  float g = static_cast<float>(RandomInt(1, 200) + 55);
  float b = static_cast<float>(RandomInt(1, 200) + 55);
  for (int i = 0; i < count; ++i) {
    Jitter p = RandomStart();
    float s = RandomSingle(0.05, 0.15);
    float a1 = RandomSingle(0, 360);
    float a2 = RandomSingle(0, 360);
    AddSpark(burst, p.x, p.y, p.z, s, a1, a2, r, g, b, 1.0f);
  }
}

// Here each spark gets its own colour, and all start from exactly the same point with the same
// speed.
void spark::AddMadSparks(int count, int x, int y, int z, float alpha, float speed, int layer,
                         float grav) {
  Burst burst = MakeBurst(x, y, z, layer, grav);
  for (int i = 0; i < count; ++i) {
    float r = static_cast<float>(RandomInt(1, 230) + 25);
    float g = static_cast<float>(RandomInt(1, 230) + 25);
    float b = static_cast<float>(RandomInt(1, 230) + 25);
    float s = BurstSpeed(speed);
    float a1 = RandomSingle(0, 360);
    float a2 = RandomSingle(0, 360);
    AddSpark(burst, 0, 0, kStartDepth, s, a1, a2, r, g, b, alpha);
  }
}

void spark::AddRGBSparks(int count, int r, int g, int b, int x, int y, int z, float alpha,
                         float speed, int layer, float grav) {
  Burst burst = MakeBurst(x, y, z, layer, grav);
  for (int i = 0; i < count; ++i) {
    Jitter p = RandomStart();
    float s = BurstSpeed(speed);
    float a1 = RandomSingle(0, 360);
    float a2 = RandomSingle(0, 360);
    AddSpark(burst, p.x, p.y, p.z, s, a1, a2, static_cast<float>(r), static_cast<float>(g),
             static_cast<float>(b), alpha);
  }
}

void spark::DrawSparks(int layer) {
  SetBlendMode(LIGHTBLEND);
  for (Ref<spark> s : SparkList) {
    if (s->Alpha <= 0) {
      SparkList.Remove(s);
      continue;
    }
    if (s->Fore != layer) continue;
    // A speed of 0.15 moves a spark 1.5 units per draw, at most 150 in the hundred draws it lives
    // from alpha 1. Starting near depth 180, it fades out before it can reach the eye; only faster
    // bursts pass it.
    s->x += s->xd * 10;
    s->y += s->yd * 10;
    s->z += s->zd * 10;
    // The old vy is applied before gravity adds to it, so gravity first shows in the second draw.
    s->y += s->vy;
    s->vy += 0.02f * s->grav;
    // An x of 18 at depth 180 lands 18 / 180 * 500 = 50 to the right of the origin.
    float sx = s->OriginX + s->x / s->z * kProjection;
    float sy = s->OriginY + s->y / s->z * kProjection;
    // Fading comes before the depth test, so a spark behind the eye still runs out and leaves the
    // list.
    s->Alpha -= 0.01f;
    // Past the eye the projection mirrors it and its scale runs away.
    if (s->z <= 0) continue;
    SetColor(TruncateToInt(s->r), TruncateToInt(s->g), TruncateToInt(s->b));
    SetAlpha(s->Alpha);
    // With OriginZ at 150 the picture has scale 1 at depth 180 and scale 2 at depth 90.
    float q = (s->OriginZ + 30) / s->z;
    SetScaledScale(q, q);
    DrawImage(SparkImage, sx, sy, 0);
  }
  SetBlendMode(ALPHABLEND);
  SetAlpha(1);
  SetScaledScale(1, 1);
  SetColor(255, 255, 255);
}
