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
                         [](const auto& info) {
                           return std::string(info.param ? "SpaceToTheNext" : "EscBack");
                         });

// Held left on the spot where ninjas touch the hut: each of them is saved or
// back in the stock, never both, so the level's count always adds up.
TEST_F(CountsTest, HoldingLeftAtTheHomeDoorDoesNotSaveMoreNinjasThanTheLevelHas) {
  constexpr int kNinjas = 4;
  WriteLevel(901, HomeLevel(kNinjas, 1, 12));
  struct Script {
    int lastFrame = -1;
    Ref<TNinja> first;
    CPVect seen{}, seenBefore{};
    bool held = false, left = false;
  };
  auto s = std::make_shared<Script>();
  player = [=, this] {
    const int frame = FrameIndex();
    if (frame == s->lastFrame) return;  // once per frame, before its physics
    s->lastFrame = frame;
    StartClick(frame);
    if (!s->first && !NinjaList.IsEmpty()) s->first = NinjaList.First();
    if (s->first && !s->held && NinjaList.Contains(s->first)) {
      s->seenBefore = s->seen;
      s->seen = s->first->Body->GetPosition();
    } else if (s->first && !s->held && NinjasSaved == 1) {
      // The hover box's left edge put between where the first ninja was a
      // frame before it touched the hut and where it touched it: each next
      // ninja, walking the same way, enters the box as it arrives.
      const float step = static_cast<float>(s->seen.x - s->seenBefore.x);
      InjectMouseMove(static_cast<float>(s->seen.x) + 18 + step / 2, static_cast<float>(s->seen.y));
      InjectMouseButton(1, true);
      s->held = true;
    }
    if (!s->left && ResultShown == 1) {
      s->left = true;
      Press(KEY_ESCAPE);
    }
  };
  ASSERT_TRUE(Play(901));
  ASSERT_TRUE(s->held && s->left);

  int playing = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const FrameState& f = frames[i];
    if (f.over == 1) break;
    ++playing;
    // Nobody dies on this level while it runs.
    ASSERT_EQ(f.saved + f.ninjas + f.toRelease, kNinjas) << "frame " << i;
    ASSERT_EQ(f.runScore, 150 * f.saved) << "frame " << i;
  }
  EXPECT_GT(playing, 100);
  EXPECT_EQ(frames.back().saved, NinjasSaved);
  EXPECT_LE(NinjasSaved, kNinjas);
  EXPECT_GE(NinjasSaved, 1);
}

struct DragCase {
  const char* name;
  bool completed;  // Space goes on to the next level, else repeats this one
  int dashOfNextAttempt;
};

class DragThroughLoadTest : public CountsTest, public ::testing::WithParamInterface<DragCase> {};

// An icon held from the result panel into the next attempt: that attempt's
// Dash icons (stock, placed and dragged) are still the ones its file gives.
TEST_P(DragThroughLoadTest, ADragHeldThroughTheLoadEndsThere) {
  const DragCase c = GetParam();
  TLevelFile first = c.completed ? BareLevel(0, 0, 3) : HomeLevel(5, 1, 30);
  first.Stocks[DashPower] = 2;
  WriteLevel(901, first);
  WriteLevel(902, BareLevel(0, 0, 3));  // no Dash at all

  struct Script {
    int step = 0, heldFrame = -1, loadFrame = -1, lastFrame = -1;
    bool draggedOnPanel = false;
    std::vector<int> dashCounts;  // per frame of the second attempt
  };
  auto s = std::make_shared<Script>();
  player = [=, this] {
    const int frame = FrameIndex();
    if (frame == s->lastFrame) return;  // once per frame, at its first read
    s->lastFrame = frame;
    if (s->step >= 3)
      s->dashCounts.push_back(PowerCounts[DashPower] + PowerIconList.Count() + DraggingIcon);
    switch (s->step) {
      case 0:  // give up (or wait for the panel), then hold on the Dash slot
        if (!c.completed && frame == kStartClickFrame) Press(KEY_ESCAPE);
        if (ResultShown != 1) return;
        InjectMouseMove(260, 960);
        InjectMouseButton(1, true);
        s->heldFrame = frame;
        s->step = 1;
        return;
      case 1:
        s->draggedOnPanel = DraggingIcon == 1;
        Press(KEY_SPACE);
        s->step = 2;
        return;
      case 2:  // the next attempt's first frame: carry the drag onto the field
        if (ResultShown != 0) return;
        s->loadFrame = frame;
        s->dashCounts.push_back(PowerCounts[DashPower] + PowerIconList.Count() + DraggingIcon);
        InjectMouseMove(840, 500);
        s->step = 3;
        return;
      case 3:
        InjectMouseButton(1, false);
        if (frame == s->loadFrame + 10) {
          Press(KEY_ESCAPE);
          s->step = 4;
        }
        return;
      case 4:  // the panel of the second attempt (given up, or over at once)
        if (ResultShown == 1 && frame > s->loadFrame + 12) {
          Press(KEY_ESCAPE);
          s->step = 5;
        }
        return;
      default:
        return;
    }
  };
  ASSERT_TRUE(Play(901));
  ASSERT_EQ(s->step, 5);
  EXPECT_TRUE(s->draggedOnPanel) << "the panel lets the bar be used";
  ASSERT_GT(s->dashCounts.size(), 10u);
  for (size_t i = 0; i < s->dashCounts.size(); ++i)
    EXPECT_EQ(s->dashCounts[i], c.dashOfNextAttempt) << "frame " << i << " of the next attempt";
}

INSTANTIATE_TEST_SUITE_P(Attempts, DragThroughLoadTest,
                         ::testing::Values(DragCase{"IntoARetry", false, 2},
                                           DragCase{"IntoALevelWithoutThatPower", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverBeforeClickCase {
  const char* name;
  bool giveUp;  // Esc before the click; else a level with nobody to release
};

class OverBeforeTheClickTest : public CountsTest,
                               public ::testing::WithParamInterface<OverBeforeClickCase> {};

// A click after a level is over (given up, or over from the start) neither
// starts it nor gives its timer back.
TEST_P(OverBeforeTheClickTest, ALaterClickDoesNotStartIt) {
  const OverBeforeClickCase c = GetParam();
  WriteLevel(901, c.giveUp ? HomeLevel(5, 1, 30) : BareLevel(0, 0, 30));
  InjectMouseMove(840, 200);
  auto panel = std::make_shared<int>(-1);
  auto done = std::make_shared<bool>(false);
  player = [=, this] {
    const int frame = FrameIndex();
    if (c.giveUp && frame == kStartClickFrame && *panel < 0 && LevelOver == 0) Press(KEY_ESCAPE);
    if (ResultShown == 1 && *panel < 0) *panel = frame;
    if (*panel < 0) return;
    if (frame == *panel + 5) InjectMouseButton(1, true);
    if (frame == *panel + 8) InjectMouseButton(1, false);
    // Esc again now and then, should the level have come back to life.
    if (frame >= *panel + 40 && (frame - *panel) % 30 == 10) {
      *done = true;
      Press(KEY_ESCAPE);
    }
  };
  ASSERT_TRUE(Play(901));
  ASSERT_TRUE(*done);
  const int over = FirstFrame(0, [](const FrameState& f) { return f.over == 1; });
  ASSERT_GE(over, 0);
  for (size_t i = over; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].over, 1) << "frame " << i;
    EXPECT_EQ(frames[i].started, 0) << "frame " << i;
    EXPECT_EQ(frames[i].ninjas, 0) << "frame " << i;
    if (i > static_cast<size_t>(over)) {
      EXPECT_LE(frames[i].timeLeft, frames[i - 1].timeLeft) << "frame " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, OverBeforeTheClickTest,
                         ::testing::Values(OverBeforeClickCase{"GivenUp", true},
                                           OverBeforeClickCase{"NobodyToRelease", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
