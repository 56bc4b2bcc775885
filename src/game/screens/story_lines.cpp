// The story's lines: fading in from the bottom and out above fadeTop.
#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/screens/story.h"
#include "platform/draw.h"
#include "text/draw_text.h"

namespace {
void DrawStoryText(const Ref<TBitmapFont>& font, const std::string& text, int x, int y,
                   double fadeTop) {
  SetAlpha(1);
  // At y 875 the alpha is 0.5, and from 950 down the screen it is 0.
  if (y > 800) SetAlpha(1 - ClampFloat(static_cast<float>((y - 800) / 150.0), 0, 1));
  // With fadeTop 150, y 50 gives 100 / 200 and so alpha 0.5. At y 0 it is still 0.25, and beyond
  // that the line is dropped.
  if (y < fadeTop) SetAlpha(1 - ClampFloat(static_cast<float>((fadeTop - y) / (fadeTop + 50)), 0, 1));
  if (y < 0) return;
  font->DrawCenteredText(text, static_cast<float>(x), static_cast<float>(y), 1);
}
}  // namespace

void DrawStoryLine(const std::string& text, int x, int y, double fadeTop) {
  DrawStoryText(SmallFont, text, x, y, fadeTop);
}

void DrawStoryTitle(const std::string& text, int x, int y, double fadeTop) {
  DrawStoryText(BigFont, text, x, y, fadeTop);
}
