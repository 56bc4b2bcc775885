/*
 * Draws the row of five power discs and the power icons along the bottom of the HUD from the
 * shared PowerCounts. The disc pass finds the disc under the cursor and, if its power has uses
 * left, gives it a flash, a spark and its count. The icon pass then shows whether each power can
 * be used. The flash frame comes from DiscFlashTimer, which is read here but not advanced.
 */
#include <array>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/screens/hud_steps.h"
#include "game/shared.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "text/bitmap_font.h"

namespace {

constexpr int kDiscTop = 902;
constexpr int kDiscSize = 150;

int DiscLeft(int power) { return 20 + 175 * power; }

// Frames 1 to 8 over each turn of the flash countdown.
int FlashFrame() {
  if (!DiscFlashTimer || DiscFlashTimer->Time <= 0) return 1;
  const double done = 1.0 - static_cast<double>(DiscFlashTimer->TimeLeft) / static_cast<double>(DiscFlashTimer->Time);
  // With Time 800 and TimeLeft 400, done is 0.5 and the frame is 1 + 4 = 5. At TimeLeft 0 it
  // reaches 9, which the size test in DrawFlash drops when there is no such frame.
  return ClampInt(1 + static_cast<int>(8.0 * done), 0, 9);
}

void DrawFlash(int centreX) {
  const size_t frame = static_cast<size_t>(FlashFrame());
  if (frame < DiscFlashFrames.size()) DrawImage(DiscFlashFrames[frame], static_cast<float>(centreX), 977, 0);
  const int dy = RandomInt(-40, 40);
  const int dx = RandomInt(-40, 40);
  spark::AddRGBSparks(1, 200, 255, 200, centreX + dx, 975 + dy, -10, 0.5f, 0.02f, 0, 0.1f);
}

struct TBigIcon {
  int power;  // index into PowerCounts
  const Ref<TImage>* image;
  float x, y;
};

}  // namespace

void HudPowerDiscs() {
  const int cursorX = static_cast<int>(LetterboxCursorX());
  const int cursorY = static_cast<int>(LetterboxCursorY());
  for (int power = 0; power < 5; ++power) {
    const int left = DiscLeft(power);
    SetAlpha(1);
    DrawImage(NinjaDiscImage, static_cast<float>(left), kDiscTop, 0);
    if (!PointInRect(cursorX, cursorY, left, kDiscTop, kDiscSize, kDiscSize)) continue;
    const int count = PowerCounts[power];
    if (count <= 0) continue;
    // Half of kDiscSize, so the flash sits on the middle of the hover area.
    DrawFlash(left + 75);
    if (SmallFont) SmallFont->DrawText(StringFromInt(count), static_cast<float>(left + 115), 900, 1);
  }
}

// Drawn in this order, each at the centre that suits its picture.
void HudBigIcons() {
  static const std::array<TBigIcon, 5> icons = {{
      {1, &DashBigImage, 263, 979},
      {0, &FlipBigImage, 98, 979},
      {2, &WaterRunBigImage, 444, 977},
      {3, &VanishBigImage, 619, 975},
      {4, &TowerBigImage, 795, 975},
  }};
  for (const TBigIcon& icon : icons) {
    const int count = PowerCounts[icon.power];
    // A spent power stays visible at half strength, while a negative count hides its icon.
    SetAlpha(count == 0 ? 0.5f : 1.0f);
    if (count >= 0) DrawImage(*icon.image, icon.x, icon.y, 0);
  }
  SetAlpha(1);
}
