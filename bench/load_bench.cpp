// Start-up's loading of every picture, sound, font and frame sequence, on an
// offscreen window of a desktop's size: at 1024 x 768 every picture is shrunk
// as it loads, at 1920 x 1080 none is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/globals.h"
#include "game/startup_resources.h"
#include "platform/draw.h"
#include "platform/graphics.h"

namespace {

void BM_LoadGameResources(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ScreenWidth = static_cast<int>(state.range(0));
  ScreenHeight = static_cast<int>(state.range(1));
  ScreenScaleX = ScreenWidth / 1680.0;
  ScreenScaleY = ScreenHeight / 1050.0;
  ImageScale = std::min(ScreenScaleX, ScreenScaleY);
  if (!OpenGraphics(ScreenWidth, ScreenHeight, 0, 60, 0)) {
    state.SkipWithError("no offscreen window");
    return;
  }
  SetupLetterbox(1680, 1050, 3);
  PakStreamFactory = std::make_shared<PakStream>();
  PakArchive = std::make_shared<TPakGlobal>();
  OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
  MusicEnabled = 0;
  CreateGameObjects();
  for (auto _ : state) LoadGameResources();
  CloseGraphicsMode();
}

BENCHMARK(BM_LoadGameResources)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
