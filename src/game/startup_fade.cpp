/*
 * Runs a fade as a blocking loop, turning the share of time left on a countdown into the alpha of
 * one or two pictures.
 */
#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/startup_shared.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"

int FadePicture(int x, int y, const Ref<TImage>& picture, float seconds, int fadeIn,
                const Ref<TImage>& second) {
  Ref<TCountDown> t = TCountDown::Create(seconds);
  SetBlendMode(ALPHABLEND);
  SetScaledScale(1, 1);
  // The test comes last, so at least one frame is drawn even for a fade of no length.
  do {
    ClearLetterboxScreen();
    float left = static_cast<float>(t->Percentage(1));
    // With a quarter of the time left, a fade-in draws the picture at 0.75 and the second one at
    // 0.25.
    SetAlpha(fadeIn == 1 ? 1 - left : left);
    DrawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
    if (second) {
      SetAlpha(fadeIn == 1 ? left : 1 - left);
      DrawImage(second, static_cast<float>(x), static_cast<float>(y), 0);
    }
    // The fade presents its own frames; it does not go through PaceFrame.
    PresentFrame(-1);
    t->CountDown();
    if (WasKeyPressed(KEY_ESCAPE) || WasMouseButtonPressed(1)) break;
    EndProgramIfQuitRequested();
  } while (t->TimeLeft > 0);
  // Needed because the loop ends at whatever alpha was drawn last, above all after a key or click.
  SetAlpha(1);
  return 0;
}
