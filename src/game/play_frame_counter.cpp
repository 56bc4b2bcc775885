/*
 * Raises the shown score by at most 10 a frame until it meets RunScore, with a blip that gets
 * higher while the counting lasts.
 */
#include "game/effects/frame_pacing.h"
#include "game/effects/game_clock.h"
#include "game/globals.h"
#include "game/play_frame_steps.h"
#include "platform/audio.h"

namespace {
constexpr int kCountStep = 10;
constexpr int64_t kPitchRestMilliseconds = 2000;
constexpr float kRestingPitch = 0.8f;
}  // namespace

void RunScoreCounter() {
  if (RunScore > ShownScore) {
    // A gap of 23 closes in steps of 10, 10 and 3.
    if (RunScore - ShownScore > kCountStep)
      ShownScore += kCountStep;
    else
      ShownScore = RunScore;
    if (!IsChannelPlaying(CounterBlipChannel)) {
      LastCounterBlip = ClockNow();
      // From the resting 0.8 the clamp lifts the first blip to 1.0; the next is 1.01, up to 2.5.
      BlipPitch = ClampFloat(BlipPitch + 0.01f, 1.0f, 2.5f);
      CounterBlipChannel = AllocateChannel();
      CounterBlipChannel->SetRate(BlipPitch);
      PlaySound(UpRunSound, CounterBlipChannel);
    }
  } else if (ClockNow() - LastCounterBlip > kPitchRestMilliseconds) {
    BlipPitch = kRestingPitch;
  }
}
