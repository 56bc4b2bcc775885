/*
 * Steps through a level by injecting input, with state kept between Act calls. Times are
 * milliseconds on the caller's clock, and -1 marks a moment not reached yet.
 */
#include "level_player.h"

#include "game/globals.h"
#include "platform/input.h"

namespace {
constexpr int kActEvery = 16;                  // about once a frame
constexpr int kResultListening = 10000;        // the jingle, voices and the time bonus's blips
constexpr int kLevelGivenUpAfter = 3 * 60000;  // longer than any level's time
}  // namespace

void TLevelPlayer::PressEscape() {
  InjectKeyEvent(KEY_ESCAPE, true);
  InjectKeyEvent(KEY_ESCAPE, false);
}

void TLevelPlayer::Act(int now) {
  if (now - lastAct_ < kActEvery) return;
  lastAct_ = now;
  if (startedAt_ < 0) startedAt_ = now;

  // The release waits for a later step, at least 16 ms after the press.
  if (buttonDown_) {
    InjectMouseButton(1, false);
    buttonDown_ = false;
    return;
  }
  if (LevelOver == 1) {
    if (resultSince_ < 0) resultSince_ = now;
    if (now - resultSince_ > kResultListening && now - lastEscape_ > 1000) {
      lastEscape_ = now;
      PressEscape();
    }
    return;
  }
  // Press and release repeat until LevelStarted changes.
  if (LevelStarted == 0) {
    InjectMouseMove(840, 500);
    InjectMouseButton(1, true);
    buttonDown_ = true;
  } else if (now - startedAt_ > kLevelGivenUpAfter && now - lastEscape_ > 1000) {
    lastEscape_ = now;
    PressEscape();
  }
}
