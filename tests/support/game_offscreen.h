#pragma once
#include <memory>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/globals.h"
#include "game/startup_resources.h"
#include "platform/draw.h"
#include "platform/graphics.h"

// Opens an offscreen window of this size and loads every start-up resource
// from the generated Data.pak, pictures scaled to the window; false when no
// window opens.
inline bool LoadGameOffscreen(int width, int height) {
  ScreenWidth = width;
  ScreenHeight = height;
  ScreenScaleX = ScreenScaleY = ImageScale = width / 1680.0;
  if (!OpenGraphics(width, height, 0, 60, 0)) return false;
  SetupLetterbox(1680, 1050, 3);
  SetBlendMode(ALPHABLEND);
  PakStreamFactory = std::make_shared<PakStream>();
  OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
  CreateGameObjects();
  LoadGameResources();
  return true;
}
