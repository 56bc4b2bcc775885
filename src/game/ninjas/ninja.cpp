/*
 * Builds a ninja record with its animation and countdowns filled in; body and shape stay null
 * until the caller sets them.
 */
#include "game/ninjas/ninja.h"

#include "game/effects/animation.h"
#include "game/effects/countdown.h"

Ref<TNinja> TNinja::Create() {
  auto ninja = std::make_shared<TNinja>();
  ninja->Anim = TAnimation::Create(1, 1, 1, 0.5f, "RUN");
  ninja->Dashing = TCountDown::Create(1.0f);
  ninja->WaterRunning = TCountDown::Create(1.0f);
  ninja->Vanished = TCountDown::Create(0);
  ninja->Leaping = TCountDown::Create(0);
  return ninja;
}
