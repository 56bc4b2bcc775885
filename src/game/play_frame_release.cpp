/*
 * Lets ninjas in through the level's entrances, one wave at a time. LastRelease is the shared
 * clock of the waves: it is compared with GameTime before a wave and set to it afterwards.
 */
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja_release.h"
#include "game/play_frame_steps.h"
#include "game/world/obstacle.h"

namespace {

constexpr int64_t kWaveMilliseconds = 500;
constexpr int kEntranceObType = 1;

void ShowReleaseGlow(double x, double y) {
  Ref<TParticle> glow = TParticle::Create(static_cast<float>(x), static_cast<float>(y));
  spark::AddRGBSparks(150, 128, 200, 128, static_cast<int>(x), static_cast<int>(y), 0, 0.2f, 0.07f, 0,
                      1.0f);
  glow->SetAnim(0, 0, GlowImages);
  glow->PingPong = 1;
  glow->CurrentAlpha = 0.2f;
  glow->MoveDelay = 15;
  glow->AlphaDelta = -0.01f;
  glow->RotationDelta = 0.1f;
  glow->SetVelocity(0, 0);
  glow->CurrentScale = 1.0f;
  glow->ScaleDelta = 0.02f;
  glow->Gravity = 0;
  glow->Duration = 1000;
  glow->SetRGB(255, 255, 255);
}

}  // namespace

void RunReleaseWave() {
  // Game time, so a wave comes every 32 frames at any frame rate.
  if (GameTime - LastRelease <= kWaveMilliseconds || LevelOver != 0 || LevelStarted != 1) return;
  for (const Ref<TObstacle>& o : ObstacleList) {
    // The count is tested again for each entrance because SpawnNinja lowers it: with 2 ninjas left
    // and 3 entrances, the third shows no glow.
    if (o->ObType != kEntranceObType || NinjasToRelease <= 0) continue;
    ShowReleaseGlow(o->X, o->Y);
    SpawnNinja(static_cast<int>(o->X), static_cast<int>(o->Y + 10));
  }
  // Set even when no entrance released a ninja, so the next try waits too.
  LastRelease = GameTime;
}
