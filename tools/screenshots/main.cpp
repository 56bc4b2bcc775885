// levelshots <Data.pak> <output folder>: loads every level of the archive in
// an offscreen window, lets it settle as the level loop does, and writes the
// scene as level_NNN.png, and with the physics shapes outlined over it as
// level_NNN_shapes.png, for a person to look at.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/startup_resources.h"
#include "game/startup_shared.h"
#include "game/world/level.h"
#include "game/world/scene.h"
#include "game/world/shape_outline.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace {

bool Save(const std::string& path) {
  Ref<TPixmap> frame = ReadFramePixels();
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
  int shots = 0;
  // Stops at the first missing level, before the end screen would wait for Esc.
  for (int level = 1; OpenPakEntry("Levels\\LV" + ZeroPad(level, 3) + ".LEV"); ++level) {
    StartLevel(level);
    SettleWorld();
    DrawScene();
    DrawForeground();
    std::string name = out + "/level_" + ZeroPad(level, 3);
    if (!Save(name + ".png")) return 1;
    OutlineShapes();
    if (!Save(name + "_shapes.png")) return 1;
    PresentFrame();
    ++shots;
  }
  std::printf("levelshots: %d levels drawn into %s\n", shots, out.c_str());
  CloseGraphicsMode();
  return shots > 0 ? 0 : 1;
}
