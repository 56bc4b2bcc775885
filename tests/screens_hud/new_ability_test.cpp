// The new-ability screen, driven through the keyboard seam and the clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/screens/new_ability.h"
#include "screens_fixture.h"

namespace {

class NewAbilityTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    if (IsSkipped()) return;
    LevelOver = 0;
    GamePaused = 0;
    HideSparks();
  }
  // A marker: whether it is still in the list afterwards tells if the screen cleared the sparks.
  static void AddOneSpark() { SparkList.AddLast(std::make_shared<spark>()); }
};

TEST_F(NewAbilityTest, LevelsWithoutANewPowerOnlyEndThePlay) {
  // Values on both sides of 2 to 5, the levels that do open the screen in the next test.
  for (int level : {-1, 0, 1, 6, 42}) {
    LevelOver = 0;
    SparkList.Clear();
    AddOneSpark();
    InjectKeyEvent(KEY_SPACE, true);
    InjectKeyEvent(KEY_SPACE, false);
    const int start = now;
    ShowNewAbility(level);
    EXPECT_EQ(LevelOver, 1) << level;
    EXPECT_EQ(SparkList.Count(), 1) << level;
    EXPECT_EQ(WasKeyPressed(KEY_SPACE), 1) << "keys left alone on level " << level;
    // The clock moves only when it is read, so this bounds the number of readings to fewer than
    // 16.
    EXPECT_LT(now - start, 16) << "no frame on level " << level;
  }
}

TEST_F(NewAbilityTest, RunsUntilSpaceOrEscAndDropsEarlierPresses) {
  for (int key : {KEY_SPACE, KEY_ESCAPE}) {
    for (int level = 2; level <= 5; ++level) {
      LevelOver = 0;
      InjectKeyEvent(KEY_ESCAPE, true);  // pressed during play: must not close the screen
      InjectKeyEvent(KEY_ESCAPE, false);
      AddOneSpark();
      const int start = now;
      PressKeyAt(start + 200, key);
      ShowNewAbility(level);
      // The lower bound shows that the Esc from before the call was dropped, since it would have
      // closed the screen at once; the upper one shows that the key at 200 ms did close it.
      EXPECT_GE(now - start, 200) << "level " << level;
      EXPECT_LT(now - start, 300) << "level " << level;
      EXPECT_EQ(LevelOver, 1);
      EXPECT_TRUE(SparkList.IsEmpty()) << "level " << level;
      // Neither the early Esc nor the closing key may be left for whatever asks next.
      EXPECT_EQ(WasKeyPressed(KEY_SPACE) + WasKeyPressed(KEY_ESCAPE), 0);
    }
  }
}

// An Esc left over would give the next level up before it is seen.
TEST_F(NewAbilityTest, SpaceAndEscTogetherAreBothTakenByTheScreen) {
  const int start = now;
  // Both keys are injected within one clock reading, so the screen cannot see one without the
  // other.
  PressKeysAt(start + 100, {KEY_SPACE, KEY_ESCAPE});
  ShowNewAbility(3);
  EXPECT_LT(now - start, 200) << "closed by the pair";
  EXPECT_EQ(WasKeyPressed(KEY_ESCAPE), 0);
  EXPECT_EQ(WasKeyPressed(KEY_SPACE), 0);
}

TEST_F(NewAbilityTest, StopsTheLevelMusicAndTheJingle) {
  if (!AudioDeviceOpen()) GTEST_SKIP() << "no audio device";
  Ref<TSound> music = LongSilence();
  PlaySound(music, LevelMusicChannel);
  LevelMusicChannel->SetVolume(0.2f);
  // No channel is passed here, so the jingle plays on the one PlaySound returns, apart from the
  // level music.
  JingleChannel = PlaySound(music);
  PressKeyAt(now + 50, KEY_SPACE);
  ShowNewAbility(2);
  EXPECT_EQ(LevelMusicChannel->Playing(), 0);
  EXPECT_EQ(JingleChannel->Playing(), 0);
  // The channel is a global and would otherwise outlive this test.
  JingleChannel = nullptr;
}

TEST_F(NewAbilityTest, OpensWithTheZoomedPowerAndSettlesAfterHalfASecond) {
  // Closing after 3 ms leaves one of the first frames to be read back, while the picture is still
  // zoomed.
  PressKeyAt(now + 3, KEY_SPACE);
  ShowNewAbility(2);
  Ref<TPixmap> opening = ReadFramePixels();
  ASSERT_TRUE(opening);
  SaveArtefact(opening, "new_ability_opening");

  // 700 ms is past the half second of zooming, with 200 ms to spare.
  PressKeyAt(now + 700, KEY_SPACE);
  ShowNewAbility(2);
  Ref<TPixmap> settled = ReadFramePixels();
  SaveArtefact(settled, "new_ability_settled");

  // Red over green: the Dash picture is a red disc.
  auto redness = [](const Ref<TPixmap>& frame, int x, int y, int size) {
    // Grey and white have equal red and green and give about 0, so brightness alone does not count
    // as red.
    return MeanComponent(frame, 16, x, y, size, size) - MeanComponent(frame, 8, x, y, size, size);
  };
  // The box starts 410 pixels right of the screen centre at 840,525, where only an enlarged
  // picture reaches.
  EXPECT_GT(redness(opening, 1250, 590, 40), 80.0) << "zoomed far beyond its size";
  EXPECT_LT(MeanComponent(settled, 16, 1250, 590, 40, 40), 40.0) << "only the darkened level there";
  // The box from 800,485 to 880,565 lies exactly around the centre.
  EXPECT_GT(redness(settled, 800, 485, 80), 40.0) << "at its own size at the centre";
}

TEST_F(NewAbilityTest, ClosingTheWindowEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 3 would mean that ShowNewAbility returned instead of ending the program.
  EXPECT_EXIT(
      {
        onRead = [](int) { InjectCloseRequest(); };
        ShowNewAbility(4);
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
