#include "game/screens/new_ability.h"

#include <string>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/screens/fade_overlay.h"
#include "game/screens/hud.h"
#include "game/startup_shared.h"
#include "game/world/scene.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "text/bitmap_font.h"

namespace {

constexpr float kCentreX = 840;
constexpr float kCentreY = 525;

struct TNewAbility {
  const Ref<TImage>* picture;
  const char* name;
  const char* line1;
  const char* line2;
};

// The power each of levels 2 to 5 brings; null for every other level.
const TNewAbility* AbilityOfLevel(int level) {
  static const TNewAbility abilities[] = {
      {&DashBigImage, "Dash", "Give your Ninjas a superhuman burst of speed!", "Let's try it out.."},
      {&WaterRunBigImage, "Water Run", "Sprint across the surface of water!", "Let's try it out.."},
      {&VanishBigImage, "Vanish", "Walk unseen to enemies!", "Sneeky little Ninja..!"},
      {&TowerBigImage, "Climb", "Scale sheer walls with ease!", "Let's try it out.."},
  };
  if (level < 2 || level > 5) return nullptr;
  return &abilities[level - 2];
}

void SilenceLevel() {
  if (LevelMusicChannel) {
    LevelMusicChannel->SetVolume(1.0f);
    LevelMusicChannel->Stop();
  }
  if (JingleChannel && JingleChannel->Playing()) JingleChannel->Stop();
}

// Opens on a fountain of sparks of every age rather than a single burst.
void RunBurstAhead() {
  for (int i = 0; i < 101; ++i) {
    spark::AddMadSparks(15, 840, 525, 50, 1.0f, 0.28f, 0, 0.0f);
    spark::DrawSparks(0);
  }
}

void DrawFrame(const TNewAbility& ability, const TCountDown& opening) {
  ClearLetterboxScreen();
  spark::AddMadSparks(15, 840, 525, static_cast<int>(opening.Percentage(50.0)), 1.0f, 0.18f, 0, 0.0f);

  // The level just finished stands frozen behind the panel.
  SetScaledScale(1, 1);
  DrawScene();
  DrawForeground();
  DrawHud();
  DrawFadeOverlay(0.7f);

  SetScaledScale(1, 1);
  if (BigFont) BigFont->DrawCenteredText("New Ninja Ability", 840, 200, 1);
  spark::DrawSparks(0);
  SetScale(1, 1);

  // A black disc under the picture, growing to a diameter of 120.
  const float radius = static_cast<float>(opening.Percentage2(60.0));
  const float diameter = static_cast<float>(opening.Percentage2(120.0));
  SetColor(0, 0, 0);
  DrawOval(kCentreX - radius, kCentreY - radius, diameter, diameter);

  SetAlpha(1);
  SetColor(255, 255, 255);
  const float zoom = static_cast<float>(opening.Percentage(10.0) + 1.0);
  SetScaledScale(zoom, zoom);
  if (!DiscFlashFrames.empty()) DrawImage(DiscFlashFrames[0], kCentreX, kCentreY, 0);
  DrawImage(*ability.picture, kCentreX, kCentreY, 0);
  SetScaledScale(1, 1);

  if (SmallFont) {
    SmallFont->DrawCenteredText(ability.name, 840, 400, 1);
    SmallFont->DrawCenteredText(ability.line1, 840, 625, 1);
    SmallFont->DrawCenteredText(ability.line2, 840, 675, 1);
  }
}

}  // namespace

void ShowNewAbility(int level) {
  LevelOver = 1;
  const TNewAbility* ability = AbilityOfLevel(level);
  if (!ability) return;

  SilenceLevel();
  SparkList.Clear();
  ClearKeyQueue();
  PlaySound(WhipSound);
  PlaySound(NewPowerSound);

  Ref<TCountDown> opening = TCountDown::Create(0.5f);
  RunBurstAhead();
  ClearLetterboxScreen();

  while (true) {
    // Both keys are read every pass: an Esc pressed with the closing Space
    // would give the next level up before it is seen.
    const bool space = WasKeyPressed(KEY_SPACE) > 0;
    const bool escape = WasKeyPressed(KEY_ESCAPE) > 0;
    if (space || escape) break;
    DrawFrame(*ability, *opening);
    opening->CountDown();
    EndProgramIfQuitRequested();
    if (IsAppSuspended()) SleepMilliseconds(100);
    PaceFrame();
  }
  SparkList.Clear();
}
