#include "game/screens/hud.h"

#include <string>

#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/globals.h"
#include "game/screens/hud_steps.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/strings.h"
#include "text/bitmap_font.h"

namespace {

constexpr int64_t kWarningMilliseconds = 10000;

// One blip per second of the last ten, each a little higher.
void TimeWarning() {
  if (!LevelTimer) return;
  const std::string timeText = LevelTimer->TimeCode();
  if (LevelTimer->TimeLeft < kWarningMilliseconds && LevelOver == 0 && timeText != LastTimeText) {
    const double rate = 0.2 + (1.0 - static_cast<double>(LevelTimer->TimeLeft) / 20000.0);
    if (BlipChannel) BlipChannel->SetRate(static_cast<float>(rate));
    PlaySound(BlipSound, BlipChannel);
  }
  LastTimeText = timeText;
}

void Counters() {
  SetScaledScale(1, 1);
  if (!SmallFont) return;
  if (LevelTimer) SmallFont->DrawText(LevelTimer->TimeCode(), 1398, 942, 1);
  SmallFont->DrawText("In the Dojo", 920, 920, 1);
  SmallFont->DrawText(StringFromInt(NinjasSaved) + "/" + StringFromInt(NinjasNeeded), 990, 970, 1);
  SmallFont->DrawText("Score: " + FormatScore(ZeroPad(ShownScore, 7)), 1300, 10, 1);
}

// The flash runs on its own countdown, restarted whenever it runs out.
void AdvanceDiscFlash() {
  if (!DiscFlashTimer) return;
  DiscFlashTimer->CountDown();
  if (DiscFlashTimer->TimeLeft == 0) DiscFlashTimer->Reset();
}

void AdvanceSceneAnimations() {
  if (GamePaused != 0) return;
  if (RippleAnim) RippleAnim->NextFrame();
  if (PlantAnim) PlantAnim->NextFrame();
}

}  // namespace

int DrawHud() {
  SetAlpha(1);
  SetBlendMode(ALPHABLEND);
  // The caller's foreground pass left scale 1, so the bar shows at its size.
  DrawImage(BarImage, 0, 900, 0);
  HudShurikenGlitter();
  HudSlowMotionButton();
  SetAlpha(1);
  TimeWarning();
  Counters();
  SetScaledScale(1, 1);
  HudPowerDiscs();
  HudBigIcons();
  HudHeldShurikens();
  AdvanceDiscFlash();
  AdvanceSceneAnimations();
  SetAlpha(1);
  SetBlendMode(ALPHABLEND);
  SetScaledScale(1, 1);
  return 0;
}
