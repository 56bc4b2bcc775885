// The result panel frame by frame: the time bonus, the first save of a
// completed level, and what the panel shows.
#include "game/screens/result_panel.h"
#include "level_loop_fixture.h"
#include "platform/pixmap.h"

namespace {

// Each test starts on the first panel frame of a completed level: two of two ninjas are home and
// ResultShown is still 0. Tests of a failed level lower NinjasSaved afterwards.
class ResultPanelTest : public LevelLoopTest {
 protected:
  void SetUp() override {
    LevelLoopTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for again
    // before the game's timers are touched.
    if (IsSkipped()) return;
    CurrentLevel = 3;
    NinjasNeeded = 2;
    NinjasSaved = 2;
    ResultShown = 0;
    LevelOver = 1;
    ResultSlideTimer->Reset();
  }

  // One panel frame; a frame lasts 16 ms besides the panel's own clock reads.
  void PanelFrame() {
    UpdateResultPanel();
    now += 16;
  }
  void PanelFrames(int n) {
    for (int i = 0; i < n; ++i) PanelFrame();
  }

  // The raw bytes of the player's file, so that a comparison covers every field. A file that can't
  // be opened gives an empty string.
  std::string FileBytes() const {
    std::ifstream in(SaveFolder + CurrentPlayerName + ".NJA", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(ResultPanelTest, TheTimeLeftCountsInTenPointsPerSecondButTheLastPartSecondStays) {
  struct Case {
    int64_t timeLeft, remains;
    int points;
  };
  // A step takes 1000 ms and adds 10 points, and is taken only while more than 1000 ms are left.
  // So 5500 takes five steps down to 500 for 50 points, 3000 stops at exactly 1000 after two, and
  // 1001 still gives one.
  for (Case c : {Case{5500, 500, 50}, Case{1000, 1000, 0}, Case{1001, 1, 10}, Case{0, 0, 0}, Case{3000, 1000, 20}}) {
    // Both the flag and the slide timer go back, so that every case begins with a first panel
    // frame.
    ResultShown = 0;
    ResultSlideTimer->Reset();
    ShownScore = RunScore = 100;
    LevelTimer->TimeLeft = c.timeLeft;
    // More frames than any case has steps (five at most), so the values checked are the ones the
    // count comes to rest at.
    PanelFrames(30);
    EXPECT_EQ(LevelTimer->TimeLeft, c.remains) << c.timeLeft;
    EXPECT_EQ(ShownScore, 100 + c.points) << c.timeLeft;
    EXPECT_EQ(RunScore, ShownScore);
  }
}

TEST_F(ResultPanelTest, OneBonusStepPerFrameFromTheSecondPanelFrameOn) {
  ShownScore = RunScore = 0;
  LevelTimer->TimeLeft = 60000;
  std::vector<int> scores;
  for (int i = 0; i < 4; ++i) {
    PanelFrame();
    scores.push_back(ShownScore);
  }
  // The first frame takes no step, so four frames make three: 60000 - 3 * 1000 = 57000.
  EXPECT_EQ(scores, (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(LevelTimer->TimeLeft, 57000);
}

TEST_F(ResultPanelTest, SlowMotionBoughtOnThePanelHoldsThatFramesStep) {
  ShownScore = RunScore = 0;
  LevelTimer->TimeLeft = 60000;
  PanelFrames(2);
  ASSERT_EQ(ShownScore, 10);
  // A running slow motion timer stops the count without losing any of it: the score stays at 10
  // for this frame and goes on to 20 once the timer is at 0.
  SlowMotionTimer->Reset();
  PanelFrame();
  EXPECT_EQ(ShownScore, 10);
  SlowMotionTimer->TimeLeft = 0;
  PanelFrame();
  EXPECT_EQ(ShownScore, 20);
}

// What the player's file holds before the panel opens, and the level and score it must hold after
// the first frame. The level written is the one after CurrentLevel, here 3 + 1 = 4.
struct SaveCase {
  bool fileExists;
  int fileLevel, fileScore;
  int wantLevel, wantScore;
};

class FirstSaveTest : public ResultPanelTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(FirstSaveTest, TheFirstCompletedFrameWritesTheRunWithPointsNotYetShown) {
  const SaveCase c = GetParam();
  if (c.fileExists) WritePlayerFile(c.fileLevel, c.fileScore, 1);
  ShownScore = 500;
  RunScore = 650;  // the last ninja home: 150 not yet counted
  ShurikensHeld = 4;
  // No time is left, so no bonus step can change the scores and the file must hold exactly the 650
  // of RunScore.
  LevelTimer->TimeLeft = 0;

  PanelFrame();
  EXPECT_EQ(ResultShown, 1);
  EXPECT_EQ(RunScore, 650);
  EXPECT_EQ(ShownScore, 500) << "the play frame's counter shows the rest";
  const TScoreEntry file = PlayerFile();
  EXPECT_EQ(file.PlayerName, "Kenji");
  EXPECT_EQ(file.Level, c.wantLevel);
  EXPECT_EQ(file.Score, c.wantScore);
  // The shurikens are those held now in all three cases, even where the file keeps its higher
  // level and score.
  EXPECT_EQ(file.Shurikens, 4);

  // Only the first frame writes.
  WritePlayerFile(1, 1, 1);
  // The file now holds level 1 as a marker. Another save would raise it to 4 again.
  PanelFrames(3);
  EXPECT_EQ(PlayerFile().Level, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, FirstSaveTest,
                         ::testing::Values(SaveCase{false, 0, 0, 4, 650},      // a new file
                                           SaveCase{true, 3, 100, 4, 650},     // both beaten
                                           SaveCase{true, 9, 9999, 9, 9999}),  // neither
                         [](const auto& info) {
                           return std::string(!info.param.fileExists ? "NewFile"
                                              : info.param.wantScore == 650 ? "BothBeaten"
                                                                            : "NeitherBeaten");
                         });

TEST_F(ResultPanelTest, AFailedLevelLeavesTheFileAndTheScoreAlone) {
  // One of two ninjas is home. With 40000 ms left a completed level would count in points during
  // these 20 frames, so unchanged scores show that the bonus is held back.
  NinjasSaved = 1;
  WritePlayerFile(3, 800, 2);
  const std::string before = FileBytes();
  ShownScore = 500;
  RunScore = 650;
  LevelTimer->TimeLeft = 40000;
  PanelFrames(20);
  EXPECT_EQ(ResultShown, 1);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(ShownScore, 500);
  EXPECT_EQ(RunScore, 650);  // the play frame's counter still has it to show
  EXPECT_EQ(LevelTimer->TimeLeft, 40000);
}

// Bright pixels of the frame inside a rectangle of field units.
int LitPixels(const Ref<TPixmap>& frame, int x0, int y0, int x1, int y1) {
  // The frame has one pixel for two field units each way, hence the halves: 1680 by 1050 units are
  // 840 by 525 pixels. A pixel is lit when its three channels add up to over 300 of 765.
  int lit = 0;
  for (int y = y0 / 2; y < y1 / 2; ++y)
    for (int x = x0 / 2; x < x1 / 2; ++x) {
      const uint32_t c = frame->ReadPixel(x, y);
      if ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF) > 300) ++lit;
    }
  return lit;
}

Ref<TPixmap> DrawnPanel() {
  // On a black frame every lit pixel comes from the panel itself.
  SetClearColor(0, 0, 0);
  ClearLetterboxScreen();
  UpdateResultPanel();
  return ReadFramePixels();
}

TEST_F(ResultPanelTest, TextsFadeInFromTheTopAndSettleAfterASecond) {
  LevelTimer->TimeLeft = 0;
  Ref<TPixmap> first = DrawnPanel();
  ASSERT_TRUE(first);
  EXPECT_EQ(LitPixels(first, 0, 0, 1680, 1050), 0);  // alpha 0 on the first frame

  // 70 frames of 16 ms are 1120 ms, enough for the slide timer to run out; the next line makes
  // sure of it.
  for (int i = 0; i < 70; ++i) PanelFrame();
  ASSERT_EQ(ResultSlideTimer->TimeLeft, 0);
  Ref<TPixmap> settled = DrawnPanel();
  std::filesystem::create_directories(KAGEROU_ARTEFACT_DIR);
  SavePixmapPNG(settled, std::string(KAGEROU_ARTEFACT_DIR) + "/result_panel_complete.png");
  EXPECT_GT(LitPixels(settled, 530, 355, 1150, 440), 200);  // "Level Complete!"
  EXPECT_GT(LitPixels(settled, 565, 470, 1150, 520), 100);  // "Press 'space' ..."
  // Nothing may be drawn above or below the texts, which also catches a text that came to rest in
  // the wrong place.
  EXPECT_EQ(LitPixels(settled, 0, 0, 1680, 340), 0);
  EXPECT_EQ(LitPixels(settled, 0, 560, 1680, 1050), 0);
}

TEST_F(ResultPanelTest, AFailedPanelSaysHowManyWereNeeded) {
  NinjasSaved = 0;
  NinjasNeeded = 1;
  LevelTimer->TimeLeft = 0;
  // The same 1120 ms as for the completed panel. The failed one has three lines of text and its
  // heading sits higher, so the rectangles differ.
  for (int i = 0; i < 70; ++i) PanelFrame();
  Ref<TPixmap> settled = DrawnPanel();
  ASSERT_TRUE(settled);
  SavePixmapPNG(settled, std::string(KAGEROU_ARTEFACT_DIR) + "/result_panel_failed.png");
  EXPECT_GT(LitPixels(settled, 550, 325, 1150, 410), 200);  // "Level Failed"
  EXPECT_GT(LitPixels(settled, 520, 440, 1200, 480), 100);  // "You needed to save 1 Ninjas!"
  EXPECT_GT(LitPixels(settled, 565, 490, 1150, 530), 100);  // "Press 'space' to try again!"
  EXPECT_EQ(LitPixels(settled, 0, 0, 1680, 310), 0);
}

}  // namespace
