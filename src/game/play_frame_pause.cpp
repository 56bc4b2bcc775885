#include <cstdint>

#include "display/letterbox.h"
#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/game_clock.h"
#include "game/effects/particle.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/play_frame_steps.h"
#include "game/screens/hud.h"
#include "game/screens/fade_overlay.h"
#include "game/startup_shared.h"
#include "game/world/scene.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"
#include "text/bitmap_font.h"

namespace {

constexpr int kPauseSleepMilliseconds = 100;
constexpr float kStillSpeed = 5.0f;

void DrawPausedCaption() {
  DrawFadeOverlay(0.5f);
  // The overlay leaves scale 1; a font shrunk for a small screen needs its
  // scale made up for, or the caption comes out smaller than on a large one.
  SetScaledScale(1, 1);
  if (BigFont) BigFont->DrawCenteredText("Paused...", 840, 450, 1);
}

// Frozen ninjas: no glow, shadow or trail, but facing the way they move.
void DrawStillNinja(TNinja& ninja) {
  if (!ninja.Body) return;
  SetScaledScale(1, 1);
  SetRotation(ninja.Body->GetAngle());
  const float vx = ninja.Body->GetVelocity().x;
  if (vx < -kStillSpeed) {
    SetScaledScale(-1, 1);
    ninja.Direction = 1;
  } else if (vx > kStillSpeed) {
    SetScaledScale(1, 1);
    ninja.Direction = 0;
  }
  if (ninja.Vanished && ninja.Vanished->TimeLeft > 0) {
    SetBlendMode(LIGHTBLEND);
    SetAlpha(0.5f);
  }
  const int frame = ninja.Anim ? static_cast<int>(ninja.Anim->CFrame) : 0;
  if (frame >= 0 && frame < static_cast<int>(NinjaFrames.size())) {
    const CPVect p = ninja.Body->GetPosition();
    DrawImage(NinjaFrames[frame], p.x, p.y, 0);
  }
  SetBlendMode(ALPHABLEND);
  SetAlpha(1);
}

void DrawPauseFrame() {
  EndProgramIfQuitRequested();
  ClearLetterboxScreen();
  DrawScene();
  for (const Ref<TNinja>& ninja : NinjaList) DrawStillNinja(*ninja);
  DrawForeground();
  DrawHud();
  DrawPausedCaption();
  PaceFrame();
  SleepMilliseconds(kPauseSleepMilliseconds);
}

// Read in this order; a key found pressed leaves the later ones unread.
bool PauseEndKeyPressed() {
  return WasKeyPressed(KEY_P) > 0 || WasKeyPressed(KEY_ESCAPE) > 0 || WasKeyPressed(KEY_SPACE) > 0;
}

void GiveBack(const Ref<TCountDown>& countdown, int64_t ms) {
  if (countdown) countdown->Elapsed += ms;
}

// Everything that runs on the clock goes on as if the pause had not happened.
void GiveBackPausedTime(int64_t ms) {
  GiveBack(LevelTimer, ms);
  GiveBack(SlowMotionTimer, ms);
  GiveBack(ResultSlideTimer, ms);
  GiveBack(DiscFlashTimer, ms);
  for (const Ref<TNinja>& ninja : NinjaList) {
    GiveBack(ninja->Dashing, ms);
    GiveBack(ninja->WaterRunning, ms);
    GiveBack(ninja->Vanished, ms);
    GiveBack(ninja->Leaping, ms);
  }
}

}  // namespace

void RunPauseIfAsked() {
  if (WasKeyPressed(KEY_P) <= 0 && !IsAppSuspended()) return;
  GamePaused = 1;
  ClearKeyQueue();

  const int64_t t0 = ClockNow();
  const int64_t heldAt = GameTime;
  DrawPausedCaption();
  PaceFrame();
  if (MusicEnabled == 1 && IsChannelPlaying(LevelMusicChannel)) LevelMusicChannel->Stop();

  do {
    DrawPauseFrame();
  } while (!PauseEndKeyPressed());

  SetScaledScale(1, 1);
  ClearKeyQueue();
  GamePaused = 0;
  GiveBackPausedTime(ClockNow() - t0);
  GameTime = heldAt;  // the game's time stood still too

  // The music starts again from its beginning.
  if (MusicEnabled == 1 && LevelMusic) {
    LevelMusicChannel = AllocateChannel();
    PlaySound(LevelMusic, LevelMusicChannel);
  }
}
