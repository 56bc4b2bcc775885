// levelshots <Data.pak> <output folder>: loads every level of the archive in
// an offscreen window, lets it settle as the level loop does, and writes the
// scene with the bar and the title as level_NNN.png, and with the physics
// shapes outlined over it as level_NNN_shapes.png, and all of them small on
// one sheet, level_sheet.png, for a person to look at.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/screens/hud.h"
#include "game/startup_resources.h"
#include "game/startup_shared.h"
#include "game/world/level.h"
#include "game/world/scene.h"
#include "game/world/shape_outline.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "sheet.h"

namespace {

bool Save(const Ref<TPixmap>& frame, const std::string& path) {
  if (!frame || !SavePixmapPNG(frame, path)) {
    std::fprintf(stderr, "levelshots: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

void OutlineShapes() {
  SetScaledScale(1, 1);
  SetColor(255, 40, 200);
  SetAlpha(0.8f);
  LevelSpace->GetActiveShapes().ForEach(DrawShapeOutline, nullptr);
  SetColor(40, 255, 255);
  LevelSpace->GetStaticShapes().ForEach(DrawShapeOutline, nullptr);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelshots <Data.pak> <output folder>\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string out = argv[2];
  std::filesystem::create_directories(out);

  if (!OpenGraphics(1680, 1050, 0, 60, 0)) {
    std::fprintf(stderr, "levelshots: no offscreen window\n");
    return 1;
  }
  SetupLetterbox(1680, 1050, 1);
  ImageScale = 1.0;
  PakStreamFactory = std::make_shared<PakStream>();
  OpenPak(argv[1], PakDataKey, PakPositionKey);
  CreateGameObjects();
  LoadGameResources();
  InitChipmunk();

  SetBlendMode(ALPHABLEND);  // what the game keeps between its passes
  std::vector<Ref<TPixmap>> tiles;
  // Stops at the first missing level, before the end screen would wait for Esc.
  for (int level = 1; OpenPakEntry("Levels\\LV" + ZeroPad(level, 3) + ".LEV"); ++level) {
    StartLevel(level);
    SettleWorld();
    DrawScene();
    DrawForeground();
    // As the player first sees it: the bar covers the bottom of the field.
    DrawHud();
    DrawLevelTitleAt(level, kLevelTitleRestY);
    std::string name = out + "/level_" + ZeroPad(level, 3);
    const Ref<TPixmap> scene = ReadFramePixels();
    if (!Save(scene, name + ".png")) return 1;
    const Ref<TPixmap> tile = SheetTile(scene);
    if (!tile) {
      std::fprintf(stderr, "levelshots: cannot shrink the picture of level %d\n", level);
      return 1;
    }
    tiles.push_back(tile);
    OutlineShapes();
    if (!Save(ReadFramePixels(), name + "_shapes.png")) return 1;
    PresentFrame();
  }
  CloseGraphicsMode();
  if (tiles.empty()) {
    std::fprintf(stderr, "levelshots: no level in %s\n", argv[1]);
    return 1;
  }
  if (!Save(LevelSheet(tiles), out + "/level_sheet.png")) return 1;
  std::printf("levelshots: %zu levels drawn into %s\n", tiles.size(), out.c_str());
  return 0;
}
