#include "game/screens/fade_overlay.h"

#include "platform/draw.h"

void DrawFadeOverlay(float alpha) {
  SetScale(1, 1);
  // Absolute and larger than any widened field, so the bars darken too.
  SetViewport(0, 0, 2500, 2500);
  if (!(alpha > 0)) return;
  SetAlpha(alpha);
  SetColor(0, 0, 0);
  DrawRect(0, 0, 2500, 2550);
  SetAlpha(1);
  SetColor(255, 255, 255);
}
