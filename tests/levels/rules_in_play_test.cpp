// Rules of the game that the early levels show while they are played with
// their solutions, watched frame by frame.
#include "game/effects/particle.h"
#include "level_replay_fixture.h"
#include "platform/audio.h"

namespace {

// What happened over a replay, counted from the frames.
struct Seen {
  // Arrows and boings count beginnings, while chewingFrames adds one per chewing plant per frame,
  // so it measures length and not the number of meals.
  int arrows = 0, boings = 0, chewingFrames = 0;
  int plantsGone = 0, othersEaten = 0;  // gone with 3000 points, after the settling
  int shurikensAtStart = 0, shurikensTaken = 0;
};

class RulesInPlayTest : public LevelReplayTest {
 protected:
  // Hangs a callback on the fixture's watch hook, replays the level, and builds the totals from
  // the differences between each frame and the one before.
  Seen Watch(int level) {
    std::vector<SolutionStep> steps;
    std::string error;
    EXPECT_TRUE(ReadSolutionFile(SolutionPath(level), steps, error)) << error;
    // The callback stays in the fixture's watch member after this function returns, so it shares
    // ownership of both objects instead of referring to locals.
    auto seen = std::make_shared<Seen>();
    auto last = std::make_shared<State>();
    watch = [seen, last](int frame) {
      State now;
      for (const Ref<TParticle>& p : ParticleList) now.arrows += p->ParticleType == TParticle::Arrow;
      for (const Ref<TObstacle>& o : ObstacleList) {
        // Both subtypes count as plants; otherwise a plant that starts to chew would look like one
        // that has gone.
        now.plants += o->SubType == TObstacle::ManEatingPlant || o->SubType == TObstacle::ManEatingPlantChomp;
        now.shurikens += o->SubType == TObstacle::Shuriken;
        now.obstacles += 1;
        seen->chewingFrames += o->SubType == TObstacle::ManEatingPlantChomp;
      }
      now.boing = BoingChannel && IsChannelPlaying(BoingChannel);
      now.score = RunScore;
      // The first frame only sets the baseline. Compared with the zeros in a fresh State, whatever
      // the level starts with would count as new.
      if (frame == 0) {
        seen->shurikensAtStart = now.shurikens;
      } else {
        // Counts net rises: from 1 arrow to 3 adds 2, from 3 to 2 adds nothing. An arrow that
        // appears in the frame another one leaves is not noticed.
        seen->arrows += std::max(0, now.arrows - last->arrows);
        // Counts the change from silent to playing, so a sound that lasts many frames is one
        // boing.
        seen->boings += now.boing && !last->boing;
        // The plant test has to come first, since a lost plant lowers the obstacle count too. With
        // the score going from 500 to 3500, plants 1 to 0 is a plant gone; plants unchanged and
        // obstacles 9 to 8 is something else eaten.
        if (now.score - last->score >= 3000) {
          if (now.plants < last->plants) ++seen->plantsGone;
          else if (now.obstacles < last->obstacles) ++seen->othersEaten;
        }
        seen->shurikensTaken += std::max(0, last->shurikens - now.shurikens);
      }
      *last = now;
    };
    const ReplayResult r = Replay(level, steps);
    EXPECT_TRUE(r.Won()) << r.Title;
    return *seen;
  }

 private:
  struct State {
    int arrows = 0, plants = 0, shurikens = 0, obstacles = 0, score = 0;
    bool boing = false;
  };
};

TEST_F(RulesInPlayTest, NinjasDroppingOntoTheSpringyPadBounceWithABoing) {
  EXPECT_GT(Watch(15).boings, 0);
}

TEST_F(RulesInPlayTest, TheSunkenGuardTowerShootsANinjaBeforeTheVanish) {
  EXPECT_GT(Watch(8).arrows, 0);
}

TEST_F(RulesInPlayTest, TheDroppedCrateDestroysThePlant) {
  const Seen seen = Watch(13);
  EXPECT_EQ(seen.plantsGone, 1);
  EXPECT_EQ(seen.othersEaten, 0);
}

TEST_F(RulesInPlayTest, ThePodEatsTheCrateAndStays) {
  const Seen seen = Watch(16);
  EXPECT_EQ(seen.othersEaten, 1);
  EXPECT_EQ(seen.plantsGone, 0);
}

TEST_F(RulesInPlayTest, ThePlantOnTheShelfChewsAClimberBeforeTheVanish) {
  EXPECT_GT(Watch(9).chewingFrames, 0);
}

// Five shurikens buy the slow motion: the early levels' solutions collect
// every shuriken they hold, at least five in all. (Level 10's solution
// leaves one of its two.)
TEST_F(RulesInPlayTest, TheEarlyLevelsGiveEnoughShurikensForSlowMotion) {
  int taken = 0;
  for (int level : {3, 5, 6, 7, 8, 9}) {
    const Seen seen = Watch(level);
    EXPECT_GT(seen.shurikensAtStart, 0) << level;
    EXPECT_EQ(seen.shurikensTaken, seen.shurikensAtStart) << level;
    taken += seen.shurikensTaken;
  }
  EXPECT_GE(taken, 5);
}

}  // namespace
