// Over the whole set of levels, played with their solutions, every collision
// rule that play can reach happens at least once, every obstacle kind with a
// body is touched, and enough shurikens are collected to buy slow motion.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "level_replay_fixture.h"
#include "game/world/obstacle.h"
#include "rule_coverage.h"

namespace {

class RuleCoverageTest : public LevelReplayTest {
 protected:
  void OnClockRead() override {
    LevelLoopTest::OnClockRead();
    if (!watching_ || CurrentLevel != watchedLevel_ || FrameTimer->TickCount == watchedTick_) return;
    // The level space is new by the first clock read of the level, but its
    // obstacles may still be loading then.
    if (watchedTick_ < 0) WatchCollisionRules(*watching_);
    for (const Ref<TObstacle>& o : ObstacleList) placed_.insert(ShortName(o->Name));
    watchedTick_ = FrameTimer->TickCount;
    WatchArrowHits(*watching_);
  }

  // The rules and kinds one level shows with its solution.
  TRuleCoverage Watch(int level) {
    TRuleCoverage coverage;
    std::vector<SolutionStep> steps;
    std::string error;
    EXPECT_TRUE(ReadSolutionFile(SolutionPath(level), steps, error)) << error;
    watching_ = &coverage;
    watchedLevel_ = level;
    watchedTick_ = -1;
    const ReplayResult r = Replay(level, steps);
    watching_ = nullptr;
    EXPECT_TRUE(r.Won()) << "level " << level;
    return coverage;
  }

  static std::string ShortName(const std::string& name) {
    return name.substr(name.rfind('\\') + 1);
  }

  std::set<std::string> placed_;

 private:
  TRuleCoverage* watching_ = nullptr;
  int watchedLevel_ = 0, watchedTick_ = -1;
};

TEST_F(RuleCoverageTest, EveryRuleAndKindHappensInPlayOverTheSet) {
  TRuleCoverage all;
  int shurikens = 0;
  for (int level : SolvedLevels()) {
    const TRuleCoverage one = Watch(level);
    shurikens += one.shurikens;
    std::printf("[ coverage ] LV%03d shurikens %d rules:", level, one.shurikens);
    for (const std::string& rule : one.rules) std::printf(" [%s]", rule.c_str());
    std::printf("\n[ coverage ] LV%03d kinds:", level);
    for (const std::string& kind : one.kinds) std::printf(" %s", kind.c_str());
    std::printf("\n");
    all.rules.insert(one.rules.begin(), one.rules.end());
    all.kinds.insert(one.kinds.begin(), one.kinds.end());
  }
  // Every rule play can reach. A body particle never touches anything
  // (the game makes none), and no template is a hazard without a kind.
  for (const char* rule :
       {"trigger", "moving obstacle lets ninja through", "home", "drowning", "water run",
        "plant eats a ninja", "vanished ninja passes a plant", "tower fires",
        "vanished ninja passes a tower", "arrow kills a ninja", "shuriken",
        "chewing plant lets ninja through", "negative elasticity lets ninja through",
        "fatal landing", "bounce", "boing", "turn at a wall", "wall climb", "ceiling",
        "climbing ninja turned by a border", "ground", "dying ninja falls through",
        "climbing ninja kept upright", "obstacles collide", "obstacle meets a border",
        "joined obstacles pass", "negative elasticity lets obstacle through",
        "plant eats an obstacle", "plant destroyed", "chewing plant meets an obstacle"})
    EXPECT_TRUE(all.rules.count(rule)) << "never happens: " << rule;
  // Every template the generator writes is placed somewhere; one with a
  // body is touched in play, one without is scenery.
  const std::filesystem::path templates = std::string(KAGEROU_BINARY_DIR) + "/content/Obstacles";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(templates)) {
    if (entry.path().extension() != ".OBS") continue;
    ++seen;
    const std::string stem = entry.path().stem().string();
    Ref<TObstacle> t = TObstacle::LoadObstacle("Obstacles\\" + stem);
    ASSERT_TRUE(t) << stem;
    EXPECT_TRUE(placed_.count(ShortName(t->Name))) << "never placed: " << stem;
    if (t->VectCount > 0 || !t->Circs.IsEmpty())
      EXPECT_TRUE(all.kinds.count(ShortName(t->Name))) << "never touched: " << stem;
  }
  EXPECT_GT(seen, 0);
  EXPECT_GE(shurikens, 5) << "slow motion can never be bought";
}

}  // namespace
