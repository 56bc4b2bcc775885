// The first sample level played from the click to the panel.
#include "level_loop_fixture.h"

namespace {

// Level 1 is won with a Flip dropped at the edge of its gap; Space on its
// panel, then Space on the new-ability screen leads to level 2, which is
// given up and left with Esc.
TEST_F(LevelLoopTest, TheFirstLevelIsWonWithAFlipAndSpaceLeadsOnToLevelTwo) {
  InjectMouseMove(840, 200);  // away from every ninja: a held button on one recalls it
  constexpr int kClick = 60;  // once the fade-in is over
  struct Script {
    bool spaced = false, gaveUp = false, left = false;
    int abilityReads = 0, firstOfLevel2 = -1, bonusScore = 0;
  };
  auto s = std::make_shared<Script>();
  captureFrame = kClick - 1;
  player = [=, this] {
    const int frame = FrameIndex();
    if (frame == kClick) InjectMouseButton(1, true);
    if (frame == kClick + 2) InjectMouseButton(1, false);
    if (frame == kClick + 10) {  // the Flip slot of the bar
      InjectMouseMove(95, 975);
      InjectMouseButton(1, true);
    }
    if (frame == kClick + 11) InjectMouseMove(780, 800);
    if (frame == kClick + 12) InjectMouseButton(1, false);
    if (CurrentLevel == 1 && !s->spaced && ResultShown == 1 && LevelTimer->TimeLeft <= 1000) {
      s->spaced = true;
      s->bonusScore = ShownScore;
      Press(KEY_SPACE);
    }
    if (CurrentLevel != 2) return;
    if (ResultShown == 1 && s->firstOfLevel2 < 0) {
      // Level 1's world behind the new-ability screen.
      if (++s->abilityReads % 50 == 0) Press(KEY_SPACE);
      return;
    }
    if (s->firstOfLevel2 < 0) s->firstOfLevel2 = frame;
    if (!s->gaveUp && frame == s->firstOfLevel2 + 5) {
      s->gaveUp = true;
      Press(KEY_ESCAPE);
    }
    if (s->gaveUp && !s->left && ResultShown == 1) {
      s->left = true;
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

  ASSERT_TRUE(s->spaced && s->left);
  EXPECT_GT(s->abilityReads, 0);
  ASSERT_GT(s->firstOfLevel2, kClick);
  EXPECT_EQ(frames[s->firstOfLevel2].started, 0);
  EXPECT_EQ(frames[s->firstOfLevel2].shownScore, s->bonusScore);

  // Written again by the Space, with the bonus; level 2 given up wrote nothing.
  const TScoreEntry file = PlayerFile();
  EXPECT_EQ(file.Level, 2);
  EXPECT_GE(s->bonusScore, 150 * 5 + 10);
  EXPECT_EQ(file.Score, s->bonusScore);
  EXPECT_EQ(ShownScore, s->bonusScore);
  EXPECT_EQ(CurrentLevel, 2);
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
