/*
 * Runs one frame of the panel after a level: the saved count picks the outcome, its texts slide in
 * by ResultSlideTimer, and the music fades by the same timer. ResultShown keeps the sound, the
 * save and the timer reset to the first frame. After that a completed level's leftover time is
 * turned into points, paced by TimeBonusTimer.
 */
#include "game/screens/result_panel.h"

#include <algorithm>
#include <string>

#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/level_loop_save.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/strings.h"
#include "text/bitmap_font.h"

namespace {

constexpr int64_t kBonusStepMilliseconds = 1000;
constexpr int kBonusStepPoints = 10;

// Distance still to slide: the full v on the first panel frame, 0 after a second.
float Slide(float v) { return static_cast<float>(ResultSlideTimer->Percentage(v)); }

void DrawPanelText(const Ref<TBitmapFont>& font, const std::string& text, float x, float y) {
  if (font) font->DrawText(text, x, y, 1);
}

void DrawCompleted() {
  // Starts at y -70, above the screen, and comes to rest at 355.
  DrawPanelText(BigFont, "Level Complete!", 530, 425 - Slide(425) - 70);
  DrawPanelText(SmallFont, "Press 'space' for next Level!", 565, 540 - Slide(400) - 70);
}

void DrawFailed() {
  DrawPanelText(BigFont, "Level Failed", 550, 425 - Slide(400) - 100);
  DrawPanelText(SmallFont, "You needed to save " + StringFromInt(NinjasNeeded) + " Ninjas!", 520,
                540 - Slide(400) - 100);
  DrawPanelText(SmallFont, "Press 'space' to try again!", 565, 590 - Slide(400) - 100);
}

void FadeLevelMusic() {
  if (LevelMusicChannel) LevelMusicChannel->SetVolume(Slide(1.0f));
}

void FirstCompletedFrame() {
  JingleChannel = AllocateChannel();
  PlaySound(LevelCompleteSound, JingleChannel);
  ResultShown = 1;
  TimeBonusTimer->Reset();
  // Points the counter has not shown yet are kept: it counts them on here.
  RecordRunInPlayerFile(CurrentLevel + 1);
}

void FirstFailedFrame() {
  PlaySound(GongSound, nullptr);
  ResultShown = 1;
  TimeBonusTimer->Reset();
}

// One step per expired bonus countdown; the last part second stays.
void CountTimeBonus() {
  TimeBonusTimer->CountDown();
  // From 3500 the time goes to 2500, 1500 and 500 and then stops, for 30 points in all.
  if (TimeBonusTimer->TimeLeft != 0 || LevelTimer->TimeLeft <= kBonusStepMilliseconds) return;
  TimeBonusTimer->Reset();
  ShownScore += kBonusStepPoints;
  RunScore += kBonusStepPoints;
  LevelTimer->TimeLeft = std::max<int64_t>(LevelTimer->TimeLeft - kBonusStepMilliseconds, 0);
  const float t = static_cast<float>(LevelTimer->TimeLeft);
  if (BlipChannel) {
    // The blip's rate climbs as the time runs out: 0.5 at 200000 or more, 1.0 at 100000, near 1.5
    // at the end.
    BlipChannel->SetRate(0.5f + ClampFloat(1.0f - t / 200000.0f, 0.0f, 1.0f));
    // A blip still sounding is left to finish, so fast steps don't cut it short.
    if (!BlipChannel->Playing()) PlaySound(BlipSound, BlipChannel);
  }
}

}  // namespace

void UpdateResultPanel() {
  SetAlpha(static_cast<float>(ResultSlideTimer->Percentage2(1.0)));
  SetScaledScale(1, 1);

  const bool completed = NinjasSaved >= NinjasNeeded;
  if (completed) {
    DrawCompleted();
    FadeLevelMusic();
    if (ResultShown == 0) FirstCompletedFrame();
  } else {
    DrawFailed();
    FadeLevelMusic();
    if (ResultShown == 0) FirstFailedFrame();
  }

  SetScaledScale(1, 1);
  SetAlpha(1);
  // Counted after drawing, so the first frame shows the texts at their starting places.
  ResultSlideTimer->CountDown();

  if (ResultShown == 1 && completed) CountTimeBonus();
}
