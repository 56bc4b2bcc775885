// The first sample level played from the click to the panel.
#include "level_loop_fixture.h"

namespace {

TEST_F(LevelLoopTest, TheFirstLevelIsWonByWatchingAndTheFileMovesOnToLevelTwo) {
  InjectMouseMove(840, 200);  // away from every ninja: a held button on one recalls it
  constexpr int kClick = 60;  // once the fade-in is over
  auto done = std::make_shared<bool>(false);
  captureFrame = kClick - 1;
  player = [=, this] {
    const int frame = FrameIndex();
    if (frame == kClick) InjectMouseButton(1, true);
    if (frame == kClick + 2) InjectMouseButton(1, false);
    if (!*done && ResultShown == 1 && LevelTimer->TimeLeft <= 1000) {
      *done = true;
      Press(KEY_ESCAPE);
    }
  };

  ASSERT_TRUE(Play(1)) << "saved " << NinjasSaved << " of " << NinjasNeeded;
  SaveArtefact(captured, "first_level_title");
  ASSERT_GT(frames.size(), kClick + 2u);
  EXPECT_EQ(frames[kClick - 1].started, 0);
  EXPECT_EQ(frames[kClick - 1].ninjas, 0);
  EXPECT_EQ(frames[kClick - 1].timeLeft, 120000);  // the clock waits for the click
  EXPECT_EQ(frames[kClick].started, 1);  // the click is taken at the end of its frame
  EXPECT_EQ(frames[kClick].ninjas, 0);
  EXPECT_EQ(frames[kClick + 1].ninjas, 1);  // the first wave comes in the next frame
  EXPECT_GT(frames[kClick + 1].particles, 0);
  EXPECT_GE(frames[kClick + 1].sparks, 150);
  EXPECT_LT(frames[kClick + 1].timeLeft, 120000);

  EXPECT_GE(NinjasSaved, NinjasNeeded);
  const TScoreEntry file = PlayerFile();
  EXPECT_EQ(file.Level, 2);
  EXPECT_GE(file.Score, 150 * NinjasNeeded);
  EXPECT_EQ(ShownScore, file.Score);
}

TEST_F(LevelLoopTest, FramesOfPlayAndOfThePanelAreDrawnThroughTheLetterbox) {
  InjectMouseMove(840, 200);
  auto panelFrame = std::make_shared<int>(-1);
  auto playPicture = std::make_shared<Ref<TPixmap>>();
  player = [=, this] {
    const int frame = FrameIndex();
    if (frame == 2) InjectMouseButton(2, true);  // the right button starts too
    if (frame == 3) InjectMouseButton(2, false);
    if (frame == 90 && captureFrame < 0) captureFrame = 90;
    if (frame == 95 && LevelOver == 0) Press(KEY_ESCAPE);  // give up
    if (ResultShown == 1 && *panelFrame < 0) {
      *panelFrame = frame;
      *playPicture = captured;
      captureFrame = frame + 70;
    }
    if (*panelFrame >= 0 && frame == *panelFrame + 72) Press(KEY_ESCAPE);
  };
  ASSERT_TRUE(Play(1));
  ASSERT_TRUE(*playPicture && captured);
  SaveArtefact(*playPicture, "first_level_play");
  SaveArtefact(captured, "first_level_gave_up");
  EXPECT_EQ(frames[2].started, 1);
  EXPECT_LT(NinjasSaved, NinjasNeeded);
  // The field fills the whole picture: no bars at 16:10.
  const uint32_t corner = (*playPicture)->ReadPixel(2, 2);
  EXPECT_NE(corner & 0xFFFFFF, 0u);
}

}  // namespace
