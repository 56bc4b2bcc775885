// Level 10, the busiest, drawn with opaque pictures in the window's pixel format looks
// exactly as it did with every texture in ARGB8888: the level is played twice
// from the same start at 1920 x 1080 (every picture enlarged), once each way,
// and the frames compared. Runs on whichever video driver the suite has.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/letterbox.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_time.h"
#include "game/effects/particle.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/ninjas/ninja_shape.h"
#include "game/ninjas/ninja_update.h"
#include "game/play_frame.h"
#include "game/world/level.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"
#include "support/clicked_level.h"
#include "support/game_offscreen.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 120;  // several ninjas out, with sparks
constexpr int kEvery = 15;

uint64_t Hash(const TPixmap& frame) {
  uint64_t h = 14695981039346656037ull;
  for (uint32_t c : frame.pixels) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The frames' hashes of one play of level 10 from the game's first random state.
std::vector<uint64_t> PlayBusiestLevel(int clock) {
  CloseGraphicsMode();  // new textures for the new setting
  if (!OpenGraphics(kWidth, kHeight, 0, 60, 0)) return {};
  SetupLetterbox(1680, 1050, 3);
  SetMillisecondClockSource([&clock] { return clock; });
  SetRandomState(4660);
  GameTime = 0;  // both plays start from the same game time too
  if (!StartClickedLevel(10)) return {};
  std::vector<uint64_t> hashes;
  for (int i = 1; i <= kFrames; ++i) {
    clock += 16;
    GameTime += 16;  // as the pacing moves the game's time
    ClearLetterboxScreen();
    FrameTimer->Tick();
    LevelFrame();
    if (i % kEvery == 0) {
      const Ref<TPixmap> frame = ReadFramePixels();
      hashes.push_back(frame ? Hash(*frame) : 0);
    }
    PresentFrame(-1);
  }
  SetMillisecondClockSource(nullptr);
  return hashes;
}

}  // namespace

TEST(LevelFrameFormats, TheBusiestLevelLooksAsWithArgbTextures) {
  if (!HasDisplay()) GTEST_SKIP() << "no video driver";
  ProgramTitle = "Kagerou";
  MusicEnabled = 0;
  ASSERT_TRUE(LoadGameOffscreen(kWidth, kHeight));
  InitChipmunk();
  BuildNinjaShape();
  FrameTimer = TFrameTime::Create();

  SetDrawingShortcuts(0);
  const std::vector<uint64_t> before = PlayBusiestLevel(1000000);
  SetDrawingShortcuts(1);
  const std::vector<uint64_t> after = PlayBusiestLevel(1000000);
  ASSERT_EQ(before.size(), static_cast<size_t>(kFrames / kEvery));
  EXPECT_NE(before.front(), before.back());  // the level moves
  EXPECT_GT(NinjaList.Count(), 2);
  EXPECT_EQ(before, after);
  CloseGraphicsMode();
}
