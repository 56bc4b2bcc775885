#include "game/screens/fade_overlay.h"

#include "platform/draw.h"

void DrawFadeOverlay(float alpha) {
  SetScale(1, 1);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  // Absolute and larger than any widened field, so the bars darken too; what
  // is drawn after the overlay is clipped as before it.
  SetViewport(0, 0, 2500, 2500);
  if (alpha > 0) {
    SetAlpha(alpha);
    SetColor(0, 0, 0);
    DrawRect(0, 0, 2500, 2550);
    SetAlpha(1);
    SetColor(255, 255, 255);
  }
  SetViewport(x, y, w, h);
}
