#include "game/level_loop.h"

#include <algorithm>
#include <cstdio>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "game/level_loop_outlines.h"
#include "game/level_loop_save.h"
#include "game/play_frame.h"
#include "game/play_frame_steps.h"
#include "game/screens/fade_overlay.h"
#include "game/screens/new_ability.h"
#include "game/startup_shared.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "text/bitmap_font.h"

namespace {

constexpr int kSettleUpdates = 100;  // with heavy damping, then as many without

// What one call of PlayLevels keeps over its attempts.
struct TLevelRun {
  Ref<TCountDown> FadeOut = TCountDown::Create(1.0f);
  Ref<TCountDown> FadeIn = TCountDown::Create(1.0f);
  Ref<TCountDown> TitleSlide = TCountDown::Create(0.1f);
  int Continue = 1;  // Space on a result panel
  int Leaving = 0;   // the fade-out has begun
  int Level = 0;
};

void StartLevelMusic() {
  if (!LevelMusic || MusicEnabled != 1) return;
  LevelMusicChannel = AllocateChannel();
  LevelMusicChannel->SetVolume(1.0f);
  PlaySound(LevelMusic, LevelMusicChannel);
}

void BeginAttempt(TLevelRun& run) {
  run.Continue = 0;
  run.Leaving = 0;
  run.FadeOut->Reset();
  run.FadeIn->Reset();
  LevelStarted = 0;
  run.TitleSlide->Reset();
  StopSlowMotion();
}

void ReadLeavingKeys(TLevelRun& run) {
  if (WasKeyPressed(KEY_ESCAPE) > 0 && run.Leaving == 0) {
    if (LevelOver == 1) {
      run.Leaving = 1;
      run.FadeOut->Reset();
    } else {
      // Giving up: the result panel follows in the next frame.
      LevelOver = 1;
      LevelTimer->TimeLeft = 0;
    }
    StopSlowMotion();
  }
  // Space also turns a fade-out begun by Esc into going on.
  if (WasKeyPressed(KEY_SPACE) > 0 && LevelOver == 1) {
    run.Continue = 1;
    run.Leaving = 1;
    run.FadeOut->Reset();
  }
}

void DrawLevelTitle(const TLevelRun& run) {
  int y = std::min(static_cast<int>(-100 + run.TitleSlide->Percentage(550)), kLevelTitleRestY);
  if (run.TitleSlide->TimeLeft <= 0 || run.Leaving != 0 || LevelOver != 0) return;
  DrawLevelTitleAt(run.Level, y);
}

void TakeStartClick(TLevelRun& run) {
  // A level over before the click (given up, or nobody to release) stays
  // over: the click would give its timer back.
  if (LevelStarted != 0 || LevelOver != 0 || !(IsMouseButtonDown(1) || IsMouseButtonDown(2))) return;
  LevelStarted = 1;
  run.TitleSlide->Reset();
  LevelTimer->Reset();
  PlaySound(WhipSound, nullptr);
}

void RunAttemptFrame(TLevelRun& run) {
  ClearLetterboxScreen();
  FrameTimer->Tick();
  LevelFrame();
  if (DebugDrawShapes == 1) DrawLevelOutlines();

  ReadLeavingKeys(run);
  if (run.Leaving == 1) run.FadeOut->CountDown();

  DrawLevelTitle(run);
  if (LevelStarted == 1) run.TitleSlide->CountDown();

  DrawFadeOverlay(static_cast<float>(run.FadeOut->Percentage2(1.0)));
  DrawFadeOverlay(static_cast<float>(run.FadeIn->Percentage(1.0)));
  run.FadeIn->CountDown();

  TakeStartClick(run);

  PaceFrame();
  EndProgramIfQuitRequested();
}

void FinishAttempt(TLevelRun& run) {
  StopSlowMotion();
  if (run.Continue == 1 && NinjasSaved >= NinjasNeeded) {
    run.Level += 1;
    CurrentLevel = run.Level;
    RecordRunInPlayerFile(CurrentLevel);
    ShowNewAbility(run.Level);
  } else {
    // A retry, or back to the title: the run goes on from the file.
    RestoreRunFromPlayerFile();
  }
  BlipPitch = 0.8f;
  if (LevelMusicChannel) {
    LevelMusicChannel->SetVolume(1.0f);
    LevelMusicChannel->Stop();
  }
}

}  // namespace

void DrawLevelTitleAt(int level, int y) {
  if (!SmallFont) return;
  const bool firstLevel = level == 1;
  if (firstLevel) y -= 30;
  SmallFont->DrawCenteredText(LevelTitle, 840, static_cast<float>(y), 1);
  if (firstLevel) SmallFont->DrawCenteredText("(Click to Start)", 840, static_cast<float>(y + 60), 1);
}

void SettleWorld() {
  LevelSpace->SetDamping(0.01f);
  for (int i = 0; i < kSettleUpdates; ++i) UpdatePhysics();
  LevelSpace->SetDamping(1.0f);
  for (int i = 0; i < kSettleUpdates; ++i) UpdatePhysics();
}

int PlayLevels(int firstLevel) {
  ClearKeyQueue();
  TLevelRun run;
  run.Level = firstLevel;
  run.Continue = 1;

  while (run.Continue == 1) {
    CurrentLevel = run.Level;
    if (IsChannelPlaying(JingleChannel)) JingleChannel->Stop();

    StartLevel(run.Level);
    if (LevelsExhausted == 1) {
      LevelsExhausted = 0;
      break;
    }
    if (!LevelSpace) {
      // A damaged level with no world before it: nothing to play.
      std::fprintf(stderr, "Level %d could not be played\n", run.Level);
      break;
    }
    FrameTimer->Reset();
    run.Level = CurrentLevel;

    StartLevelMusic();
    BeginAttempt(run);
    SettleWorld();

    while (run.FadeOut->TimeLeft > 0) RunAttemptFrame(run);
    FinishAttempt(run);
  }

  if (LevelMusicChannel) LevelMusicChannel->Stop();
  LevelMusic = nullptr;
  return 0;
}
