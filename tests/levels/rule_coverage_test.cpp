// What the later levels show when played with their solutions: each level's
// collision rules, the obstacle kinds that take part in contacts, and the
// shurikens collected, from a table. Over the table every rule that play can
// reach happens, every template with a body is touched, every template is
// placed somewhere, and enough shurikens are collected to buy slow motion.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/world/level_file.h"
#include "game/world/obstacle.h"
#include "level_replay_fixture.h"
#include "platform/stream.h"
#include "rule_coverage.h"

namespace {

// One row of the table, read as a lower bound: rules and kinds seen in play but not listed here
// pass, and so do more shurikens than stated.
struct TLevelShows {
  int Level;
  std::vector<std::string> Rules, Kinds;
  int Shurikens;
};

// The table is needed while the test suites are being registered, before main runs. A static
// inside the function is built on the first call, so it is ready whatever the order of the other
// globals.
const std::vector<TLevelShows>& Shows() {
  static const std::vector<TLevelShows> shows = {
      {6,
       {"drowning", "dying ninja falls through", "fatal landing", "ground", "home",
        "joined obstacles pass", "obstacle meets a border", "obstacles collide", "shuriken"},
       {"BOULDER", "CRATE", "HOME", "LEDGE", "POST", "RAMP", "SHURIKEN", "WATER", "border"},
       1},
      {7,
       {"ceiling", "chewing plant lets ninja through", "chewing plant meets an obstacle", "ground",
        "home", "moving obstacle lets ninja through", "obstacles collide", "plant destroyed",
        "plant eats a ninja", "plant meets a dead obstacle", "shuriken", "trigger",
        "turn at a wall"},
       {"CRATE", "HOME", "LEDGE", "PLANT", "SHURIKEN", "SLAB", "SWITCH", "border"},
       1},
      {10,
       {"climbing ninja kept upright", "ground", "home", "joined obstacles pass",
        "obstacles collide", "shuriken", "wall climb"},
       {"BOULDER", "CRATE", "HOME", "LEDGE", "PLANK", "SHURIKEN", "SPINNER"},
       1},
      {11,
       {"arrow kills a ninja", "dying ninja falls through", "ground", "home", "shuriken",
        "tower fires", "vanished ninja passes a tower"},
       {"HOME", "LEDGE", "SHURIKEN", "TOWER"},
       1},
      {12,
       {"ground", "home", "moving obstacle lets ninja through", "obstacles collide",
        "plant destroyed", "plant meets a dead obstacle", "shuriken", "trigger",
        "turn at a wall"},
       {"CRATE", "HOME", "LEDGE", "PLANT", "SHURIKEN", "SLAB", "SWITCH"},
       2},
      {14, {"ground", "home", "shuriken", "water run"}, {"HOME", "LEDGE", "SHURIKEN", "WATER"}, 1},
      {17,
       {"boing", "bounce", "climbing ninja kept upright", "climbing ninja on ground",
        "climbing ninja turned by a border", "ground", "home",
        "moving obstacle lets ninja through", "negative elasticity lets ninja through",
        "negative elasticity lets obstacle through", "obstacles collide",
        "plant eats an obstacle", "plant meets a dead obstacle", "shuriken", "trigger",
        "turn at a wall", "vanished ninja passes a plant", "wall climb"},
       {"BOUNCER", "CRATE", "HOME", "LEDGE", "PILLAR", "PLANTPOD", "SCREEN", "SHURIKEN", "SLAB",
        "SWITCH", "border"},
       2},
      {18,
       {"ground", "home", "shuriken", "water run"},
       {"HOME", "LEDGE", "SHURIKEN", "WATER", "WEDGE"},
       1},
      {19,
       {"boing", "bounce", "climbing ninja kept upright", "ground", "home", "shuriken",
        "turn at a wall", "wall climb", "water run"},
       {"BOUNCER", "HOME", "LEDGE", "PILLAR", "SHURIKEN", "WATER", "border"},
       2},

      {20,
       {"climbing ninja kept upright", "ground", "home", "moving obstacle lets ninja through",
        "shuriken", "trigger", "vanished ninja passes a plant", "wall climb"},
       {"GATE", "HOME", "LEDGE", "PILLAR", "PLANT", "PLANTPOD", "SHURIKEN", "SWITCH"},
       2},  };
  return shows;
}

// Cuts a path down to its last part: "Obstacles\CRATE" gives "CRATE". Without a backslash rfind
// returns npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string ShortName(const std::string& name) { return name.substr(name.rfind('\\') + 1); }

std::string Joined(const std::set<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += " [" + w + "]";
  return out;
}

// Hooks the coverage watchers into a replay through its clock. Watch sets the three fields below
// and starts the replay; OnClockRead then does the watching from inside the level loop until Watch
// clears the pointer.
class RuleCoverageTest : public LevelReplayTest {
 protected:
  void OnClockRead() override {
    LevelLoopTest::OnClockRead();
    // The clock is read many times in a frame, so the tick lets only the first read of each frame
    // through. The level check holds the watchers back until the watched level is the current one.
    if (!watching_ || CurrentLevel != watchedLevel_ || FrameTimer->TickCount == watchedTick_) return;
    // The level space is new by the first clock read of the level.
    if (watchedTick_ < 0) WatchCollisionRules(*watching_);
    // Must come after the test for -1 above: set earlier, it would hide the first frame and the
    // callbacks would never be wrapped.
    watchedTick_ = FrameTimer->TickCount;
    WatchArrowHits(*watching_);
  }

  // The rules and kinds one level shows with its solution.
  TRuleCoverage Watch(int level) {
    TRuleCoverage coverage;
    std::vector<SolutionStep> steps;
    std::string error;
    // Not an ASSERT, which needs a function returning void; the replay below runs even if the file
    // could not be read.
    EXPECT_TRUE(ReadSolutionFile(SolutionPath(level), steps, error)) << error;
    watching_ = &coverage;
    watchedLevel_ = level;
    // Makes the first frame of this replay wrap the callbacks again, since each level load brings
    // a new space.
    watchedTick_ = -1;
    // Uses the default ending, which plays the level until it is over. ReplayEnd::Decided would
    // stop as soon as enough ninjas are saved and miss the contacts that come later.
    const ReplayResult r = Replay(level, steps);
    // From here on clock reads return at the first check, before coverage goes out of scope.
    watching_ = nullptr;
    EXPECT_TRUE(r.Won()) << "level " << level;
    return coverage;
  }

 private:
  TRuleCoverage* watching_ = nullptr;
  int watchedLevel_ = -1, watchedTick_ = -1;
};

class LevelShowsTest : public RuleCoverageTest,
                       public ::testing::WithParamInterface<TLevelShows> {};

TEST_P(LevelShowsTest, ItsRulesAndKindsHappenInPlay) {
  const TLevelShows& shows = GetParam();
  const TRuleCoverage seen = Watch(shows.Level);
  // Prints all that was seen, including what the table leaves out, so a row can be compared with
  // the real play.
  std::printf("[ coverage ] LV%03d shurikens %d rules:%s\n[ coverage ] LV%03d kinds:%s\n",
              shows.Level, seen.shurikens, Joined(seen.rules).c_str(), shows.Level,
              Joined(seen.kinds).c_str());
  for (const std::string& rule : shows.Rules) EXPECT_TRUE(seen.rules.count(rule)) << rule;
  for (const std::string& kind : shows.Kinds) EXPECT_TRUE(seen.kinds.count(kind)) << kind;
  EXPECT_GE(seen.shurikens, shows.Shurikens);
}

std::string ShowsName(const ::testing::TestParamInfo<TLevelShows>& info) {
  // Case names must be unique within a suite, so a level can have just one row in the table.
  return LevelName(info.param.Level);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelShowsTest, ::testing::ValuesIn(Shows()), ShowsName);

// The template names placed by the level files that have a solution.
std::set<std::string> PlacedInSolvedLevels() {
  // Upper case, because the level files may spell a name in another case. The caller looks up a
  // template's own name unchanged, so that name has to be in upper case to be found.
  std::set<std::string> placed;
  for (int level : SolvedLevels()) {
    Ref<TStream> stream = OpenUrlForReading("pak::Levels\\" + LevelName(level) + ".LEV");
    if (!stream) continue;
    TLevelFile file;
    std::string error;
    // A level that cannot be read adds nothing and raises no failure here; its templates show up
    // as "never placed" unless another level has them.
    if (ReadLevelFile(*stream, file, error) != LevelReadResult::Ok) continue;
    for (const TObstacleRecord& o : file.Obstacles) {
      std::string upper = ShortName(o.Name);
      std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
      placed.insert(upper);
    }
  }
  return placed;
}

// Plays nothing: it checks the table against the full list of rules and the template files. That
// the rows are true is shown by LevelShowsTest, so a rule counts as covered only if both tests
// pass.
TEST_F(RuleCoverageTest, TheTableHasEveryRuleEveryKindAndEnoughShurikens) {
  std::set<std::string> rules, kinds;
  int shurikens = 0;
  for (const TLevelShows& shows : Shows()) {
    EXPECT_TRUE(std::filesystem::exists(SolutionPath(shows.Level))) << shows.Level;
    // One level is enough for a rule or kind, so the rows are merged into one set.
    rules.insert(shows.Rules.begin(), shows.Rules.end());
    kinds.insert(shows.Kinds.begin(), shows.Kinds.end());
    // The rows add up to 14 at present, against the 5 asked for at the end.
    shurikens += shows.Shurikens;
  }
  // Every rule play can reach. A body particle never touches anything (the
  // game makes none), and no template is a hazard without a kind.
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
    EXPECT_TRUE(rules.count(rule)) << "never happens: " << rule;

  // Every template the generator writes is placed in a solved level; one
  // with a body is touched in play, one without is scenery.
  const std::set<std::string> placed = PlacedInSolvedLevels();
  const std::filesystem::path templates = std::string(KAGEROU_BINARY_DIR) + "/content/Obstacles";
  int seen = 0;
  // The loop goes from template files to the table, so a kind in the table that has no file is not
  // noticed. A missing folder throws here and fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(templates)) {
    if (entry.path().extension() != ".OBS") continue;
    ++seen;
    const std::string stem = entry.path().stem().string();
    Ref<TObstacle> t = TObstacle::LoadObstacle("Obstacles\\" + stem);
    ASSERT_TRUE(t) << stem;
    EXPECT_TRUE(placed.count(ShortName(t->Name))) << "never placed: " << stem;
    // Either is enough: a template with circles but a VectCount of 0 must still be touched.
    if (t->VectCount > 0 || !t->Circs.IsEmpty()) {
      EXPECT_TRUE(kinds.count(ShortName(t->Name))) << "never touched: " << stem;
    }
  }
  // Without this a folder with no .OBS files would pass, as the loop would have checked nothing.
  EXPECT_GT(seen, 0);
  EXPECT_GE(shurikens, 5) << "slow motion can never be bought";
}

}  // namespace
