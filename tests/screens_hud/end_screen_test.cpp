// The fireworks screen after the last level, driven through the keyboard
// seam and the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/screens/end_screen.h"
#include "screens_fixture.h"

namespace {

// Tally of SparkList at one moment. layer1 counts the sparks whose Fore is 1 and layer0 all the
// others; burst is the truncated colour of the first Fore 0 spark in list order and means
// something only when burstSeen is true.
struct TSparkSnapshot {
  int layer0 = 0, layer1 = 0;
  bool burstSeen = false;
  int burst[3] = {0, 0, 0};
};

class EndScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // A skip in the base SetUp returns from that function only, so it has to be asked for again
    // here.
    if (!IsSkipped()) HideSparks();
  }

  // Esc after the first frame; the sparks as the frame left them.
  TSparkSnapshot OneFrame() {
    TSparkSnapshot snapshot;
    const int start = now;
    onRead = [&snapshot, start](int reading) {
      TSparkSnapshot s;
      for (const Ref<spark>& p : SparkList) {
        (p->Fore == 1 ? s.layer1 : s.layer0) += 1;
        if (p->Fore == 0 && !s.burstSeen) {
          s.burstSeen = true;
          s.burst[0] = static_cast<int>(p->r);
          s.burst[1] = static_cast<int>(p->g);
          s.burst[2] = static_cast<int>(p->b);
        }
      }
      // The hook runs on every clock reading and replaces the whole tally, so the caller gets the
      // list as it stood at the last reading before ShowGameEnd returned.
      snapshot = s;
      // Each reading moves the clock by one, so equality matches once and Esc is injected a single
      // time.
      if (reading == start + 5) {
        InjectKeyEvent(KEY_ESCAPE, true);
        InjectKeyEvent(KEY_ESCAPE, false);
      }
    };
    ShowGameEnd();
    // The hook holds a reference to the local snapshot and must be gone before this function
    // returns.
    onRead = nullptr;
    return snapshot;
  }
};

TEST_F(EndScreenTest, EscLeavesWithTheSparksClearedAndTheTitleMusicStopped) {
  if (AudioDeviceOpen()) PlaySound(LongSilence(), TitleMusicChannel);
  SparkList.AddLast(std::make_shared<spark>());
  InjectKeyEvent(KEY_ESCAPE, true);
  ShowGameEnd();
  EXPECT_TRUE(SparkList.IsEmpty());
  EXPECT_EQ(TitleMusicChannel->Playing(), 0);
  EXPECT_EQ(WasKeyPressed(KEY_ESCAPE), 0) << "the press was taken";
}

TEST_F(EndScreenTest, BurstsEvery800To1000Milliseconds) {
  // Far more than the longest gap of 1000 ms ago, so a burst is due in the first frame.
  LastFireworkBurst = now - 60000;
  std::vector<int64_t> bursts;
  const int start = now;
  onRead = [&bursts, start](int reading) {
    // Only changes are recorded. bursts[0] is therefore the old stamp, start - 60000, and
    // bursts[1] the first real burst, which is why the gaps are checked from index 2.
    if (bursts.empty() || bursts.back() != LastFireworkBurst) bursts.push_back(LastFireworkBurst);
    if (reading == start + 4000) InjectKeyEvent(KEY_ESCAPE, true);
  };
  ShowGameEnd();
  // With gaps of at most 1020 ms, bursts fall no later than about 0, 1020, 2040 and 3060; those
  // four and the old stamp make five.
  ASSERT_GE(bursts.size(), 5u);
  EXPECT_LT(bursts[1] - start, 20) << "the first frame bursts";
  for (size_t i = 2; i < bursts.size(); ++i) {
    EXPECT_GT(bursts[i] - bursts[i - 1], 800);
    EXPECT_LE(bursts[i] - bursts[i - 1], 1000 + 20) << "at most a frame late";
  }
}

TEST_F(EndScreenTest, EachFrameAddsTheTitleGlitterAndABurstOf400To600) {
  LastFireworkBurst = now - 60000;
  TSparkSnapshot s = OneFrame();
  EXPECT_EQ(s.layer1, 64);
  EXPECT_GE(s.layer0, 400);
  EXPECT_LE(s.layer0, 600);
}

TEST_F(EndScreenTest, DojoTakesTheBurstColourAndWhitensAStepAFrame) {
  LastFireworkBurst = now - 60000;
  TSparkSnapshot s = OneFrame();
  ASSERT_TRUE(s.burstSeen);
  // The tint takes the colour and whitens within the same frame: 200 ends as 201, while 255 stays
  // at 255.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DojoTint[i], std::min(s.burst[i] + 1, 255)) << i;

  // Without a burst the tint only whitens, and it carries over between visits.
  const int before[3] = {10, 254, 255};
  std::copy(std::begin(before), std::end(before), DojoTint);
  // A stamp in the future keeps any burst from coming due.
  LastFireworkBurst = now + 100000;
  OneFrame();
  OneFrame();
  // One step for each of the two visits takes 10 to 12, while 254 stops at 255.
  EXPECT_EQ(DojoTint[0], 12);
  EXPECT_EQ(DojoTint[1], 255);
  EXPECT_EQ(DojoTint[2], 255);
}

TEST_F(EndScreenTest, ShowsTheNightScene) {
  SparkImage = hiddenSparkImage;  // the fireworks belong in this picture
  LastFireworkBurst = now - 60000;
  const int start = now;
  onRead = [start](int reading) {
    if (reading == start + 1000) InjectKeyEvent(KEY_ESCAPE, true);
  };
  ShowGameEnd();
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  SaveArtefact(frame, "end_screen");
  EXPECT_GT(MeanComponent(frame, 0, 0, 0, 1680, 1050), 5.0) << "the sky is drawn";
}

TEST_F(EndScreenTest, ClosingTheWindowEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 3 marks a ShowGameEnd that returned, so only an exit from inside it with code 0
  // passes.
  EXPECT_EXIT(
      {
        onRead = [](int) { InjectCloseRequest(); };
        ShowGameEnd();
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
