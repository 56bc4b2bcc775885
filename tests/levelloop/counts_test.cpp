// Whole runs that check what is counted: the points that reach the player
// file, the ninjas of a level and the power icons of its stock.
#include <algorithm>
#include <memory>

#include "game/ninjas/ninja.h"
#include "game/ninjas/power_icon.h"
#include "game/ninjas/power_kinds.h"
#include "level_loop_fixture.h"
#include "physics/chipmunk.h"

namespace {

constexpr int kStartClickFrame = 3;

// The left button held for two frames over empty sky: the start click.
void StartClick(int frame) {
  if (frame == kStartClickFrame) {
    InjectMouseMove(840, 200);
    InjectMouseButton(1, true);
  }
  if (frame == kStartClickFrame + 2) InjectMouseButton(1, false);
}

class CountsTest : public LevelLoopTest {
 protected:
  // Ninjas walk from an entrance on the left into a hut a short way along.
  static TLevelFile HomeLevel(int toRelease, int needed, int seconds) {
    TLevelFile level = BareLevel(toRelease, needed, seconds);
    level.Obstacles.push_back(Placement("Obstacles\\Entrance", 160, 800));
    level.Obstacles.push_back(Placement("Obstacles\\Home", 460, 880));
    return level;
  }

  // Index of the first recorded frame from `from` on that matches.
  int FirstFrame(int from, const std::function<bool(const FrameState&)>& is) const {
    for (size_t i = from; i < frames.size(); ++i)
      if (is(frames[i])) return static_cast<int>(i);
    return -1;
  }
};

class LastPointsTest : public CountsTest, public ::testing::WithParamInterface<bool> {};

// The last ninja home shows its 150 points only partly before the panel comes
// up; the file gets all of them, and the shown score catches up on the panel.
TEST_P(LastPointsTest, TheLastNinjasPointsReachThePlayerFile) {
  const bool goOn = GetParam();
  WriteLevel(901, HomeLevel(2, 2, 30));
  WriteLevel(902, BareLevel(0, 0, 1));  // over at once, nothing to count
  auto leftLevel = std::make_shared<int>(0);
  player = [=, this] {
    StartClick(FrameIndex());
    if (*leftLevel == CurrentLevel || ResultShown != 1 || LevelTimer->TimeLeft > 1000) return;
    *leftLevel = CurrentLevel;
    Press(CurrentLevel == 901 && goOn ? KEY_SPACE : KEY_ESCAPE);
  };
  ASSERT_TRUE(Play(901));
  EXPECT_EQ(CurrentLevel, goOn ? 902 : 901);

  const int panel = FirstFrame(0, [](const FrameState& f) { return f.resultShown == 1; });
  ASSERT_GT(panel, 0);
  ASSERT_EQ(frames[panel].saved, 2);
  EXPECT_LT(frames[panel - 1].shownScore, 300) << "the counter was still behind";
  EXPECT_EQ(frames[panel].runScore, 300);
  // Counted up to what was earned plus the bonus, not short of it.
  int last901 = panel;
  while (last901 + 1 < static_cast<int>(frames.size()) && frames[last901 + 1].level == 901) ++last901;
  const FrameState& end = frames[last901];
  EXPECT_EQ(end.shownScore, end.runScore);
  EXPECT_EQ(end.runScore - 300, 10 * ((frames[panel].timeLeft - end.timeLeft) / 1000));
  EXPECT_GT(end.runScore, 300);
  EXPECT_EQ(PlayerFile().Score, goOn ? end.runScore : 300);
  EXPECT_EQ(ShownScore, PlayerFile().Score);
}

INSTANTIATE_TEST_SUITE_P(Leaving, LastPointsTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SpaceToTheNext" : "EscBack"); });

}  // namespace
