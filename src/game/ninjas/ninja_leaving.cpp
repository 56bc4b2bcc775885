#include "game/ninjas/ninja_leaving.h"

#include <cmath>

#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_particles.h"
#include "game/ninjas/ninja_release.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/random.h"

namespace {

constexpr int HomeScore = 150;

void ReachHome(const Ref<TNinja>& ninja, CPVect at) {
  spark::AddRGBSparks(100, 155, 255, 155, static_cast<int>(at.x), static_cast<int>(at.y), 5, 0.4f,
                      0.06f, 0, -0.5f);
  RunScore += HomeScore;
  NinjasSaved += 1;
  // One voice at a time; the sixth outcome is silence.
  if (!IsChannelPlaying(VoiceChannel)) {
    VoiceChannel = AllocateChannel();
    VoiceChannel->SetRate(1.0f);
    int r = RandomInt(0, 5);
    if (r < 5 && r < static_cast<int>(NinjaVoices.size())) PlaySound(NinjaVoices[r], VoiceChannel);
  }
  DestroyNinja(ninja);
}

void Drown(const Ref<TNinja>& ninja, CPVect at) {
  PlaySound(SploshSound, nullptr);
  MakeSplashDroplets(at.x, at.y);
  ninja->RemoveNinja = 1;
}

void Die(const Ref<TNinja>& ninja, CPVect at) {
  MakeDeathPuff(at.x, at.y + 16);
  NinjaList.Remove(ninja);
  // At the level's end all ninjas go at once: one cry on the quiet channel.
  if (!IsChannelPlaying(HutChannel)) PlaySound(HutSound, HutChannel);
  if (LevelOver != 1) PlaySound(HutSound, nullptr);
  DestroyNinja(ninja);
}

}  // namespace

bool IsLeaving(const TNinja& ninja) {
  return ninja.Home == 1 || ninja.Drown == 1 || ninja.Dead == 1 || LevelOver != 0;
}

void RetireNinja(const Ref<TNinja>& ninja) {
  // A freed body still reports where it was, so later ends still see the spot.
  if (ninja->Home == 1) ReachHome(ninja, ninja->Body->GetPosition());
  if (ninja->Drown == 1) Drown(ninja, ninja->Body->GetPosition());
  if ((ninja->Dead == 1 || LevelOver != 0) && ninja->Home == 0 && ninja->Drown == 0)
    Die(ninja, ninja->Body->GetPosition());
  if (ninja->RemoveNinja == 1) DestroyNinja(ninja);
}
