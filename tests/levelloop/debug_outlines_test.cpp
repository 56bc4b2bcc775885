// The debug view over a level with a groove joint.
#include "game/level_loop_outlines.h"
#include "level_loop_fixture.h"
#include "support/fixture_levels.h"

namespace {

TEST_F(LevelLoopTest, TheDebugViewMarksGroovesAndTheGuideLine) {
  ASSERT_TRUE(CompileFixtureLevel(folder.Path(), 905));
  StartLevel(905);
  ASSERT_EQ(CurrentLevel, 905);
  ASSERT_TRUE(LevelSpace);
  SetClearColor(0, 0, 0);
  ClearLetterboxScreen();
  DrawLevelOutlines();
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  SaveArtefact(frame, "debug_outlines");

  const uint32_t groove = frame->ReadPixel(280 / 2, 300 / 2) & 0xFFFFFF;
  EXPECT_EQ(groove, 0x8080FFu);
  const uint32_t guide = frame->ReadPixel(620 / 2, 213 / 2) & 0xFFFFFF;
  EXPECT_EQ(guide, 0u);  // the guide line ends at 600
  const uint32_t onGuide = frame->ReadPixel(300 / 2, 213 / 2) & 0xFFFFFF;
  EXPECT_EQ(onGuide, 0xFF4040u);  // drawn in the colour of the joint's start point
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);  // white afterwards
}

}  // namespace
