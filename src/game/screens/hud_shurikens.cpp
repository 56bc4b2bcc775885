/*
 * Shows the held shurikens and turns five of them into slow motion, all through the shared
 * ShurikensHeld. The glitter step also clamps the count to 0 to 5, so it has to run before the
 * button, which tests for exactly five.
 */
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/screens/hud_steps.h"
#include "display/letterbox.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {
constexpr int kShurikensForSlowMotion = 5;
}

void HudShurikenGlitter() {
  ShurikensHeld = ClampInt(ShurikensHeld, 0, kShurikensForSlowMotion);
  if (ShurikensHeld != kShurikensForSlowMotion) return;
  for (int x = 1236; x <= 1676; x += 20)
    spark::AddRGBSparks(1, 245, 245, 255, x, 950 + RandomInt(65, 1), -10, 0.15f, 0.02f, 0, 1.0f);
}

// The whole lower-right corner is the button: no upper bounds.
void HudSlowMotionButton() {
  if (!IsMouseButtonDown(1)) return;
  if (!(LetterboxCursorX() > 1236.0f && LetterboxCursorY() > 913.0f)) return;
  if (ShurikensHeld != kShurikensForSlowMotion) return;
  // Spending the shurikens makes a button held down fire once, since the next frame's test for
  // five fails.
  ShurikensHeld = 0;
  if (SlowMotionTimer) SlowMotionTimer->Reset();
  PlaySound(SloMoOnSound);
}

void HudHeldShurikens() {
  const int held = ShurikensHeld;
  for (int i = 1; i <= held; ++i) {
    const int x = 1370 + 30 * i;
    DrawImage(ShurikenBigImage, static_cast<float>(x), 930, 0);
    spark::AddMadSparks(2, x, 930, -10, 0.5f, 0.05f, 0, 0.1f);
  }
}
