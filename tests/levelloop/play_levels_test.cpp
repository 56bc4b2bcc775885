// Whole runs of the level loop with a scripted player: panels, going on,
// retrying, giving up and returning to the caller.
#include "level_loop_fixture.h"

namespace {

// Presses key once, the first time ready() holds.
std::function<void()> PressOnceWhen(int key, std::function<bool()> ready) {
  auto done = std::make_shared<bool>(false);
  return [=] {
    if (!*done && ready()) {
      *done = true;
      Press(key);
    }
  };
}

bool BonusCounted() { return ResultShown == 1 && LevelTimer->TimeLeft <= 1000; }

int FirstFrameWhere(const std::vector<FrameState>& frames, const std::function<bool(const FrameState&)>& is) {
  for (size_t i = 0; i < frames.size(); ++i)
    if (is(frames[i])) return static_cast<int>(i);
  return -1;
}

TEST_F(LevelLoopTest, EmptyLevelIsOverAtOnceAndEscKeepsOnlyWhatTheFileGot) {
  WriteLevel(901, BareLevel(0, 0, 5));
  RunScore = ShownScore = 500;
  WritePlayerFile(901, 500, 2);
  ShurikensHeld = 4;
  player = PressOnceWhen(KEY_ESCAPE, BonusCounted);

  ASSERT_TRUE(Play(901));
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0].over, 1);     // nobody to release: over before any click
  EXPECT_EQ(frames[0].started, 0);
  EXPECT_EQ(frames[0].resultShown, 1);
  // 5000 ms: four steps of 10 points; the last second stays on the clock.
  EXPECT_EQ(frames.back().shownScore, 540);
  EXPECT_EQ(frames.back().timeLeft, 1000);

  // Written when the panel came up: next level, the shurikens held, the score then.
  const TScoreEntry file = PlayerFile();
  EXPECT_EQ(file.PlayerName, "Kenji");
  EXPECT_EQ(file.Level, 902);
  EXPECT_EQ(file.Score, 500);
  EXPECT_EQ(file.Shurikens, 4);
  // Back to the caller with the file's values: the bonus is not kept.
  EXPECT_EQ(ShownScore, 500);
  EXPECT_EQ(RunScore, 500);
  EXPECT_EQ(ShurikensHeld, 4);
  EXPECT_FALSE(LevelMusic);
}

TEST_F(LevelLoopTest, SpaceOnACompletedPanelSavesTheBonusAndPlaysTheNextLevel) {
  WriteLevel(901, BareLevel(0, 0, 5));
  WriteLevel(902, BareLevel(0, 0, 3));
  auto spaced = std::make_shared<bool>(false);
  auto escaped = std::make_shared<bool>(false);
  player = [=] {
    if (!BonusCounted()) return;
    if (CurrentLevel == 901 && !*spaced) {
      *spaced = true;
      Press(KEY_SPACE);
    } else if (CurrentLevel == 902 && !*escaped) {
      *escaped = true;
      Press(KEY_ESCAPE);
    }
  };

  ASSERT_TRUE(Play(901));
  ASSERT_TRUE(*spaced && *escaped);
  const int second = FirstFrameWhere(frames, [](const FrameState& f) { return f.level == 902; });
  ASSERT_GT(second, 0);
  EXPECT_EQ(frames[second - 1].shownScore, 40);
  // Level 902 starts from the bonus of 901 and counts 3000 ms into it.
  EXPECT_EQ(frames.back().shownScore, 60);
  const TScoreEntry file = PlayerFile();
  EXPECT_EQ(file.Level, 903);
  EXPECT_EQ(file.Score, 40);  // as written on 902's first panel frame
  EXPECT_EQ(ShownScore, 40);
  EXPECT_EQ(CurrentLevel, 902);
}

TEST_F(LevelLoopTest, SpaceOnAFailedPanelRepeatsTheLevelFromThePlayerFile) {
  TLevelFile level = BareLevel(0, 2, 30);
  WriteLevel(901, level);
  WritePlayerFile(901, 1200, 1);
  RunScore = ShownScore = 1500;
  ShurikensHeld = 3;
  auto attempts = std::make_shared<int>(0);
  auto pressed = std::make_shared<bool>(false);
  player = [=] {
    if (ResultShown == 0) {
      *pressed = false;
      return;
    }
    if (*pressed) return;
    *pressed = true;
    ++*attempts;
    Press(*attempts < 3 ? KEY_SPACE : KEY_ESCAPE);
  };
  const std::string before = PlayerFile().PlayerName;

  ASSERT_TRUE(Play(901));
  EXPECT_EQ(*attempts, 3);
  for (const FrameState& f : frames) EXPECT_EQ(f.level, 901);
  // The second attempt already runs on the file's score.
  const int retry = FirstFrameWhere(frames, [](const FrameState& f) { return f.resultShown == 0; });
  ASSERT_GE(retry, 0);
  EXPECT_EQ(frames[retry].shownScore, 1200);
  const TScoreEntry file = PlayerFile();
  EXPECT_EQ(file.Level, 901);
  EXPECT_EQ(file.Score, 1200);
  EXPECT_EQ(file.Shurikens, 1);
  EXPECT_EQ(ShurikensHeld, 1);
  EXPECT_EQ(RunScore, 1200);
}

TEST_F(LevelLoopTest, SpaceWithinTheFadeOfAnEscStillGoesOn) {
  WriteLevel(901, BareLevel(0, 0, 2));
  WriteLevel(902, BareLevel(0, 0, 2));
  auto escFrame = std::make_shared<int>(-1);
  auto done = std::make_shared<bool>(false);
  player = [=, this] {
    const int frame = static_cast<int>(frames.size());
    if (CurrentLevel == 901 && ResultShown == 1 && *escFrame < 0) {
      *escFrame = frame;
      Press(KEY_ESCAPE);
    } else if (CurrentLevel == 901 && *escFrame >= 0 && frame == *escFrame + 20 && !*done) {
      *done = true;
      Press(KEY_SPACE);
    } else if (CurrentLevel == 902 && ResultShown == 1 && frame > *escFrame + 21) {
      Press(KEY_ESCAPE);
    }
  };

  ASSERT_TRUE(Play(901));
  ASSERT_TRUE(*done);
  EXPECT_EQ(CurrentLevel, 902);
  EXPECT_EQ(PlayerFile().Level, 903);
  // The fade starts again at the Space: a full second of it after the press.
  const int first902 = FirstFrameWhere(frames, [](const FrameState& f) { return f.level == 902; });
  ASSERT_GT(first902, *escFrame + 20);
  EXPECT_GE(frames[first902 - 1].clock - frames[*escFrame + 20].clock, 1000);
}

struct GiveUpCase {
  int needed;
  bool completed;
};

class GiveUpTest : public LevelLoopTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTest, EscBeforeTheStartClickEndsTheLevelWithoutBonus) {
  TLevelFile level = BareLevel(5, GetParam().needed, 60);
  level.Obstacles.push_back(Placement("Obstacles\\Entrance", 160, 800));
  WriteLevel(901, level);
  RunScore = ShownScore = 300;
  auto gaveUp = std::make_shared<int>(-1);
  player = [=, this] {
    if (*gaveUp < 0 && frames.size() >= 3) {
      *gaveUp = 1;
      Press(KEY_ESCAPE);
    } else if (ResultShown == 1 && *gaveUp == 1) {
      *gaveUp = 2;
      Press(KEY_ESCAPE);
    }
  };

  ASSERT_TRUE(Play(901));
  const int over = FirstFrameWhere(frames, [](const FrameState& f) { return f.over == 1; });
  ASSERT_GE(over, 1);
  ASSERT_LT(over + 1, static_cast<int>(frames.size()));
  EXPECT_EQ(frames[over].resultShown, 0);  // the panel comes in the frame after the Esc
  EXPECT_EQ(frames[over + 1].resultShown, 1);
  EXPECT_EQ(frames[over].started, 0);
  EXPECT_EQ(frames[over].ninjas, 0);
  EXPECT_EQ(frames.back().timeLeft, 0);
  EXPECT_EQ(frames.back().shownScore, 300);  // no time bonus
  EXPECT_EQ(PlayerFile().Level, GetParam().completed ? 902 : 0);
}

INSTANTIATE_TEST_SUITE_P(Needed, GiveUpTest,
                         ::testing::Values(GiveUpCase{0, true}, GiveUpCase{-2, true}, GiveUpCase{1, false}),
                         [](const auto& info) {
                           const int n = info.param.needed;
                           return "Needs" + (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n));
                         });

TEST_F(LevelLoopTest, ADamagedFirstLevelWithNoWorldBeforeItReturns) {
  std::filesystem::create_directories("Levels");
  std::ofstream("Levels/LV901.LEV", std::ios::binary) << std::string("\x01\0\0\0\x05", 5);
  ASSERT_TRUE(Play(901));
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(LevelsExhausted, 0);
}

}  // namespace
