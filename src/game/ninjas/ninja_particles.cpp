/*
 * Makes the short-lived effects around ninjas. MakeParticle copies a look into a new particle, and
 * the effect that asked for it then sets the velocity. The droplets also replace scale and
 * gravity, which therefore has to happen after MakeParticle returns.
 */
#include "game/ninjas/ninja_particles.h"

#include "game/effects/particle.h"
#include "game/globals.h"
#include "platform/random.h"

Ref<TParticle> MakeParticle(float x, float y, const std::vector<Ref<TImage>>& frames, int last,
                            const TParticleLook& look) {
  Ref<TParticle> p = TParticle::Create(x, y);
  p->SetAnim(0, last, frames);
  p->PingPong = 1;
  p->CurrentAlpha = look.alpha;
  p->MoveDelay = look.moveDelay;
  p->AlphaDelta = look.alphaDelta;
  p->RotationDelta = look.rotationDelta;
  p->CurrentScale = 1.0f;
  p->ScaleDelta = look.scaleDelta;
  p->Gravity = look.gravity;
  p->Duration = look.duration;
  p->SetRGB(look.r, look.g, look.b);
  return p;
}

namespace {

// The gravity of 0 here is a placeholder that both kinds of droplet overwrite.
const TParticleLook DropletLook{1.0f, 15, -0.01f, 5.0f, 0.01f, 0.0f, 1500, 255, 255, 255};

float Random(double high) { return static_cast<float>(RandomFloat(0, high)); }

}  // namespace

void MakeRecallGlow(float x, float y) {
  MakeParticle(x, y, GlowImages, 0, {0.1f, 15, -0.01f, 0.1f, 0.02f, 0.0f, 1000, 255, 255, 255})
      ->SetVelocity(0, 0);
}

void MakeVanishPuff(float x, float y) {
  MakeParticle(x, y, VanishFrames, 9, {1.0f, 15, -0.02f, 0.1f, 0.03f, 0.0f, 700, 255, 255, 255})
      ->SetVelocity(0, -1);
}

void MakeSplashDroplets(float x, float y) {
  // Halves are exact in a float, so the loop does reach 10 and runs 19 times.
  for (float a = 1.0f; a <= 10.0f; a += 0.5f) {
    // The random terms are drawn in this order so every run splashes alike.
    Ref<TParticle> up = MakeParticle(x, y, DropletImages, 0, DropletLook);
    // Separate statements fix the order of the draws, which C++ leaves open between the arguments
    // of one call. At a = 1 upX lies from -0.8 to -0.3, at a = 10 from 1 to 1.5.
    float upY = -4 - Random(2);
    float upX = -1 + 0.2f * a + Random(0.5);
    up->SetVelocity(upX, upY);
    up->CurrentScale = 0.1f + Random(0.3);
    up->Gravity = 0.15f;

    // The second droplet gets no upward speed and little gravity, so it spreads sideways under the
    // rising one.
    Ref<TParticle> flat = MakeParticle(x, y, DropletImages, 0, DropletLook);
    flat->SetVelocity(-1 + 0.2f * a + Random(0.5), 0);
    flat->CurrentScale = 0.1f + Random(0.3);
    flat->Gravity = 0.01f;
  }
}

void MakeDeathPuff(float x, float y) {
  MakeParticle(x, y, VanishFrames, 9, {1.0f, 30, -0.02f, 0.5f, 0.07f, 0.0001f, 1500, 100, 70, 70})
      ->SetVelocity(0, -0.2f);
}
