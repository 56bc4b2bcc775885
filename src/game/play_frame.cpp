/*
 * Runs one frame of play in a fixed order, with its state held in the game's globals. LevelOver is
 * worked out first; it then decides whether physics moves, whether the release wave may run, and
 * whether the frame closes with the result panel or the level timer.
 */
#include "game/play_frame.h"

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja_release.h"
#include "game/ninjas/ninja_update.h"
#include "game/ninjas/power_bar.h"
#include "game/play_frame_steps.h"
#include "game/screens/hud.h"
#include "game/screens/result_panel.h"
#include "game/world/level.h"
#include "game/world/scene.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

// A ninja at the cursor on a middle click, for trying levels out.
void DebugSpawnAtCursor() {
  if (DebugSpawnNinja != 1) return;
  if (LetterboxCursorY() < 900 && DraggingIcon == 0 && IsMouseButtonDown(3)) {
    SpawnNinja(static_cast<int>(LetterboxCursorX()), static_cast<int>(LetterboxCursorY()));
    // Restarts the 500 ms wait that RunReleaseWave tests, so a held button keeps putting off the
    // next wave.
    LastRelease = GameTime;
  }
}

}  // namespace

void StopSlowMotion() {
  if (SlowMotionTimer) SlowMotionTimer->TimeLeft = 0;
}

int LevelIsOverNow() {
  // An empty field alone is not enough: before the first wave nobody is out yet, but
  // NinjasToRelease is still above 0.
  return (NinjaList.Count() == 0 && NinjasToRelease == 0) || LevelTimer->TimeLeft == 0 ? 1 : 0;
}

int LevelFrame() {
  LevelOver = LevelIsOverNow();
  if (LevelOver == 0)
    UpdatePhysics();
  else
    StopSlowMotion();

  DrawScene();
  UpdatePowerBar();
  UpdateNinjas();
  UpdateParticles(GameTime);
  DebugSpawnAtCursor();
  RunReleaseWave();
  DrawForeground();
  DrawPowerIcons();
  RunScoreCounter();
  DrawHud();
  spark::DrawSparks(0);
  RunPauseIfAsked();

  if (DraggedIcon) DrawImage(DraggedIcon, LetterboxCursorX(), LetterboxCursorY(), 0);

  if (LevelOver == 1) {
    UpdateResultPanel();
  } else {
    // The level's time runs only once it has started.
    if (LevelStarted == 1) LevelTimer->CountDown();
    ResultSlideTimer->Reset();
  }
  return 0;
}
