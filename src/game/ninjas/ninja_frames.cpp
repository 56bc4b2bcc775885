/*
 * Checks the index or the array's size before reading, so callers can receive null.
 */
#include "game/ninjas/ninja_frames.h"

#include "game/globals.h"

Ref<TImage> NinjaFrame(int frame) {
  if (frame < 0 || frame >= static_cast<int>(NinjaFrames.size())) return nullptr;
  return NinjaFrames[frame];
}

Ref<TImage> GlowPicture() { return GlowImages.empty() ? nullptr : GlowImages[0]; }
