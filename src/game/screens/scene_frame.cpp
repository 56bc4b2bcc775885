/*
 * Puts the fade overlay over what the scene drew, after resetting viewport and scale so that it
 * covers the whole field.
 */
#include "game/screens/scene_frame.h"

#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/screens/fade_overlay.h"
#include "game/startup_shared.h"
#include "platform/draw.h"

void EndSceneFrame(int fading, const TCountDown& fade) {
  SetViewport(0, 0, 1680, 1050);
  SetScale(1, 1);
  if (fading) DrawFadeOverlay(static_cast<float>(fade.Percentage2(1.0)));
  EndProgramIfQuitRequested();
  PaceFrame();
}
