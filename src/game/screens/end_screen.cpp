/*
 * Shows fireworks over the night dojo until Esc is pressed, with looping music in place of the
 * title music. Each frame may start a burst, then draws from back to front: sky, sparks, tinted
 * dojo, heading and its sparks. Bursts and heading share SparkList, which is emptied on entry and
 * on exit so that sparks do not carry over between screens.
 */
#include "game/screens/end_screen.h"

#include <cstdint>

#include "display/letterbox.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/game_clock.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"
#include "text/bitmap_font.h"

namespace {

// A burst of one random colour somewhere in the sky every 800 to 1000 ms.
bool FireworkBurst() {
  // Chosen anew on each frame, so a burst grows likelier after 800 ms and is certain once more
  // than 1000 ms have passed.
  const int wait = RandomInt(800, 1000);
  if (MillisecondsSince(LastFireworkBurst) <= wait) return false;
  spark::AddSparks(RandomInt(400, 600), spark::RandomOrigin, spark::RandomOrigin, 0, 0, 1.0f);
  LastFireworkBurst = ClockNow();
  return true;
}

// The dojo flashes in the colour of each burst and whitens a step a frame.
void TintDojo(bool burst) {
  if (burst && !SparkList.IsEmpty()) {
    const Ref<spark> last = SparkList.Last();
    DojoTint[0] = static_cast<int>(last->r);
    DojoTint[1] = static_cast<int>(last->g);
    DojoTint[2] = static_cast<int>(last->b);
  }
  // Each channel climbs by itself: one at 55 needs 200 frames to reach 255, and a brighter one is
  // done sooner.
  for (int& channel : DojoTint)
    if (channel < 255) ++channel;
}

void DrawFrame() {
  const bool burst = FireworkBurst();
  ClearLetterboxScreen();
  SetScaledScale(1, 1);
  DrawImage(NightSkyImage, 0, 0, 0);
  spark::DrawSparks(0);
  SetScaledScale(1, 1);

  // Comes before the heading's sparks are added, because the tint is read from the last spark in
  // the list and would otherwise take their near-white.
  TintDojo(burst);
  SetColor(DojoTint[0], DojoTint[1], DojoTint[2]);
  DrawImage(NightDojoImage, 0, 0, 0);
  SetColor(255, 255, 255);

  if (BigFont) BigFont->DrawCenteredText("Congratulations - Ninja Master!", 840, 6, 1);
  // From 210 to 1470 in steps of 20 makes 64 calls a frame, a row of sparks along the heading.
  for (int x = 210; x <= 1470; x += 20)
    spark::AddRGBSparks(1, 245, 245, 255, x, 40 + RandomInt(65, 1), 0, 0.25f, 0.04f, 1, 1.0f);
  spark::DrawSparks(1);
}

}  // namespace

void ShowGameEnd() {
  SparkList.Clear();
  if (TitleMusicChannel) TitleMusicChannel->Stop();

  Ref<TSound> music = LoadSound("pak::Music\\Celebration.ogg", SOUND_LOOP);
  Ref<TChannel> musicChannel = AllocateChannel();
  Ref<TChannel> fireworksChannel = AllocateChannel();
  if (fireworksChannel) fireworksChannel->SetVolume(0.3f);
  PlaySound(music, musicChannel);
  PlaySound(FireworksSound, fireworksChannel);

  while (!WasKeyPressed(KEY_ESCAPE)) {
    DrawFrame();
    // Asked on each frame, since the loop itself ends only on Esc.
    EndProgramIfQuitRequested();
    PaceFrame();
  }

  if (fireworksChannel) fireworksChannel->Stop();
  if (musicChannel) musicChannel->Stop();
  SparkList.Clear();
}
