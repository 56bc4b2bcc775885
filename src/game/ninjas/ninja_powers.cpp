/*
 * Gives a ninja the effects of the placed icons its current picture overlaps. TakePowers finds the
 * touched icons, and ApplyPower turns each kind into a restarted countdown, a climb counter or an
 * immediate flip. The test is repeated on every call, so a ninja that stays on an icon keeps
 * having its countdown restarted.
 */
#include "game/ninjas/ninja_powers.h"

#include <cmath>

#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_frames.h"
#include "game/ninjas/ninja_particles.h"
#include "game/ninjas/power_icon.h"
#include "game/ninjas/power_kinds.h"
#include "game/startup_shared.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"

namespace {

constexpr int MostGlowsPerIcon = 3;

void Restart(const Ref<TCountDown>& countdown, int64_t ms) {
  countdown->Time = ms;
  countdown->Reset();
}

void GlowOn(NinjaPowerIcon& icon) {
  // DrawPowerIcons clears Lit, so this caps the glows between two drawings of the icons. Ninjas
  // beyond the cap still get the power.
  if (icon.Lit >= MostGlowsPerIcon) return;
  SetAlpha(0.5f);
  SetBlendMode(LIGHTBLEND);
  SetScaledScale(NinjaScale, NinjaScale);
  DrawImage(GlowPicture(), static_cast<float>(icon.X), static_cast<float>(icon.Y), 0);
  SetScaledScale(1, 1);
  SetBlendMode(ALPHABLEND);
  SetAlpha(1);
  icon.Lit += 1;
}

void Flip(TNinja& ninja) {
  CPBody& body = *ninja.Body;
  // On the ground a flip needs a sideways speed above 50; on a wall any speed will do.
  const bool runningFast = ninja.Collide > 0 && std::fabs(body.GetVelocity().x) > 50;
  if (!runningFast && ninja.Wall <= 0) return;
  if (ninja.Wall > 0) {
    // Off the wall: turn about and push away from it.
    ninja.Climbing = 0;
    // Clearing Wall stops the climb, which would otherwise set the velocity again in Animate.
    ninja.Wall = 0;
    ninja.Direction = ninja.Direction == 0 ? 1 : 0;
    body.SetVelocity(NewVect(ninja.Direction == 1 ? -100.0f : 100.0f, 0));
  }
  CPVect v = body.GetVelocity();
  // Negative y is up, so a ninja already rising at 400 or more is not slowed to 230. Zeroing
  // Collide makes it airborne, so an icon still touched next frame cannot flip it again from the
  // ground.
  if (v.y > -400) {
    body.SetVelocity(NewVect(v.x, ninja.Dashing->TimeLeft > 0 ? -250.0f : -230.0f));
    ninja.Collide = 0;
  }
}

}  // namespace

void ApplyPower(const Ref<TNinja>& ninja, int kind) {
  switch (kind) {
    case DashPower:
      Restart(ninja->Dashing, 4000);
      break;
    case FlipPower:
      Flip(*ninja);
      break;
    case WaterRunPower:
      Restart(ninja->WaterRunning, 1500);
      break;
    case VanishPower:
      // The puff marks the start only; renewing a running countdown makes none.
      if (ninja->Vanished->TimeLeft <= 0) {
        CPVect at = ninja->Body->GetPosition();
        MakeVanishPuff(at.x, at.y);
      }
      Restart(ninja->Vanished, 2000);
      break;
    case TowerPower:
      ninja->Climbing = 20;
      break;
    default:
      break;
  }
}

void TakePowers(const Ref<TNinja>& ninja) {
  // Position and frame are read once, so every icon is tested against the same picture whatever
  // the earlier ones did.
  const CPVect at = ninja->Body->GetPosition();
  const Ref<TImage> frame = NinjaFrame(static_cast<int>(ninja->Anim->CFrame));
  for (const Ref<NinjaPowerIcon>& icon : PowerIconList) {
    if (!ImagesOverlap(frame, std::trunc(at.x), std::trunc(at.y), 0, icon->Icon,
                       static_cast<float>(icon->X), static_cast<float>(icon->Y), 0))
      continue;
    GlowOn(*icon);
    ApplyPower(ninja, PowerKindOfIcon(icon->Icon));
  }
}
