// The play frame's own steps, run one at a time on prepared state.
#include <vector>

#include "game/effects/frame_pacing.h"
#include "game/ninjas/ninja.h"
#include "game/play_frame_steps.h"
#include "game/world/obstacle.h"
#include "level_loop_fixture.h"

namespace {

// Each test puts the globals a step reads into a known state, calls the step directly instead of
// through Play, and then checks the globals and lists it changed. What one call leaves behind is
// still there for the next, so loops over cases set their inputs again each time round.
class PlayFrameStepsTest : public LevelLoopTest {
 protected:
  void SetUp() override {
    LevelLoopTest::SetUp();
    if (IsSkipped()) return;
    upRun_ = UpRunSound;
    UpRunSound = nullptr;  // a silent blip has always ended: every step may blip
  }
  void TearDown() override {
    // A skipped SetUp never filled upRun_, so writing it back would wipe the shared sound.
    if (!IsSkipped()) UpRunSound = upRun_;
    LevelLoopTest::TearDown();
  }

  // Appends to the list, so the entrance added first is also the first one a wave comes to.
  static Ref<TObstacle> AddEntrance(float x, float y) {
    Ref<TObstacle> entrance = TObstacle::Create("OBSTACLES\\ENTRANCE", x, y);
    entrance->X = x;
    entrance->Y = y;
    entrance->ObType = 1;
    ObstacleList.AddLast(entrance);
    return entrance;
  }

 private:
  Ref<TSound> upRun_;
};

TEST_F(PlayFrameStepsTest, TheCounterGainsTenAFrameAndClosesASmallGapAtOnce) {
  struct Case {
    int gap, frames;
  };
  // A gap of 151 takes fifteen steps of 10 and a sixteenth for the last point; a gap of 7 closes
  // in one step without overshooting.
  for (Case c : {Case{150, 15}, Case{151, 16}, Case{10, 1}, Case{7, 1}, Case{11, 2}}) {
    ShownScore = 1000;
    RunScore = 1000 + c.gap;
    int frames = 0;
    // The limit lets a counter that never arrives fail the test instead of hanging it.
    while (ShownScore != RunScore && frames < 100) {
      RunScoreCounter();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "gap " << c.gap;
    EXPECT_EQ(ShownScore, RunScore);
  }
}

TEST_F(PlayFrameStepsTest, BlipsRiseFromOneByAHundredthUpToTwoAndAHalf) {
  BlipPitch = 0.8f;
  ShownScore = 0;
  RunScore = 100000;
  RunScoreCounter();
  EXPECT_EQ(BlipPitch, 1.0f);
  float last = BlipPitch;
  RunScoreCounter();
  EXPECT_NEAR(BlipPitch, 1.01f, 1e-6);
  for (int i = 0; i < 300; ++i) {
    last = BlipPitch;
    RunScoreCounter();
    EXPECT_GE(BlipPitch, last);
  }
  // From 1.0, 150 rises of 0.01 reach the ceiling, so the rest of the loop runs against it.
  EXPECT_EQ(BlipPitch, 2.5f);
  // 302 calls in all, at 10 points each.
  EXPECT_EQ(ShownScore, 3020);
}

TEST_F(PlayFrameStepsTest, TheBlipFallsBackOnlyAfterMoreThanTwoSecondsOfRest) {
  ShownScore = 0;
  RunScore = 20;
  RunScoreCounter();
  RunScoreCounter();
  ASSERT_EQ(ShownScore, 20);
  const float risen = BlipPitch;
  ASSERT_GT(risen, 0.8f);
  // The counter is already level, so neither call below blips. Only the clock moves between them:
  // the first still finds no more than 2000 ms of rest, the second finds more.
  now = static_cast<int>(LastCounterBlip) + 2000;
  RunScoreCounter();
  EXPECT_EQ(BlipPitch, risen);
  RunScoreCounter();
  EXPECT_EQ(BlipPitch, 0.8f);
}

// With one ninja left for two entrances, the second gives neither a ninja nor a glow nor sparks.
TEST_F(PlayFrameStepsTest, OnlyTheFirstEntranceReleasesTheLastNinja) {
  LevelSpace = CPSpace::Create();
  AddEntrance(200, 300);
  AddEntrance(900, 300);
  NinjasToRelease = 1;
  LevelStarted = 1;
  LevelOver = 0;
  LastRelease = GameTime - 600;

  RunReleaseWave();
  ASSERT_EQ(NinjaList.Count(), 1);
  EXPECT_EQ(NinjasToRelease, 0);
  EXPECT_EQ(ParticleList.Count(), 1);  // one glow
  EXPECT_EQ(SparkList.Count(), 150);
  const CPVect p = NinjaList.First()->Body->GetPosition();
  EXPECT_EQ(p.x, 200);
  // The ninja starts 10 below the entrance's own point, while the glow sits right on it.
  EXPECT_EQ(p.y, 310);
  const Ref<TParticle> glow = ParticleList.First();
  EXPECT_EQ(glow->X, 200);
  EXPECT_EQ(glow->Y, 300);
  EXPECT_EQ(glow->Duration, 1000);
  EXPECT_EQ(glow->PingPong, 1);
}

TEST_F(PlayFrameStepsTest, WavesComeOnlyOnceStartedNotOverAndMoreThanHalfASecondApart) {
  LevelSpace = CPSpace::Create();
  AddEntrance(200, 300);
  AddEntrance(900, 300);
  NinjasToRelease = 10;
  struct Case {
    int started, over, sinceLast, released;
  };
  // A wave is one ninja per entrance, so two here; a wait of exactly 500 ms is still too short.
  for (Case c : {Case{1, 0, 600, 2}, Case{1, 0, 501, 2}, Case{1, 0, 500, 0}, Case{0, 0, 600, 0},
                 Case{1, 1, 600, 0}}) {
    // The count below is of the whole field, so ninjas of the previous case must go first.
    ClearNinjas();
    NinjasToRelease = 10;
    LevelStarted = c.started;
    LevelOver = c.over;
    LastRelease = GameTime - c.sinceLast;
    RunReleaseWave();
    EXPECT_EQ(NinjaList.Count(), c.released) << c.started << c.over << " " << c.sinceLast;
  }
}

// Waves run on the game's time: 60 Hz, 50 Hz or a busy machine, a wave comes
// every 32 frames.
TEST_F(PlayFrameStepsTest, WavesComeEveryThirtyTwoFramesAtAnyFrameLength) {
  LevelSpace = CPSpace::Create();
  AddEntrance(200, 300);
  LevelStarted = 1;
  LevelOver = 0;
  // A wait of more than 500 ms that ends on frame 32 means game time moves about 16 ms a frame,
  // whatever the clock does: 31 x 16 = 496, 32 x 16 = 512.
  for (int frameLength : {16, 17, 20, 33}) {
    SCOPED_TRACE(frameLength);
    ClearNinjas();
    NinjasToRelease = 100;
    // The fixture's clock keeps a budget from its start; this one is the frame's.
    int64_t clock = now;
    SetMillisecondClockSource([&clock, frameLength] { return static_cast<int>(clock += frameLength); });
    LastFrameStamp = clock;
    LastRelease = GameTime;
    std::vector<int> waves;
    for (int frame = 1; frame <= 100; ++frame) {
      PaceFrame();
      const int before = NinjaList.Count();
      RunReleaseWave();
      if (NinjaList.Count() > before) waves.push_back(frame);
    }
    EXPECT_EQ(waves, (std::vector<int>{32, 64, 96}));
  }
}

TEST_F(PlayFrameStepsTest, AWaveWithNobodyLeftStillRestartsTheWait) {
  AddEntrance(200, 300);
  NinjasToRelease = 0;
  LevelStarted = 1;
  // Long enough ago that a wave is due; with none due, LastRelease would stay as it was.
  LastRelease = GameTime - 1000;
  RunReleaseWave();
  EXPECT_EQ(ParticleList.Count(), 0);
  EXPECT_EQ(SparkList.Count(), 0);
  EXPECT_EQ(LastRelease, GameTime);
}

TEST_F(PlayFrameStepsTest, TheLevelIsOverWithNobodyLeftOrNoTimeLeft) {
  struct Case {
    int onField, toRelease;
    int64_t timeLeft;
    int over;
  };
  LevelSpace = CPSpace::Create();
  AddEntrance(200, 300);
  for (Case c : {Case{0, 0, 5000, 1}, Case{0, 3, 5000, 0}, Case{1, 0, 5000, 0}, Case{1, 2, 0, 1},
                 Case{0, 0, 0, 1}}) {
    ClearNinjas();
    // Borrowed to fill the field: the single entrance releases this one ninja, or none. The case's
    // own toRelease is set only after the wave, which would otherwise use it up.
    NinjasToRelease = c.onField;
    LevelStarted = 1;
    LevelOver = 0;
    LastRelease = GameTime - 1000;
    RunReleaseWave();
    ASSERT_EQ(NinjaList.Count(), c.onField);
    NinjasToRelease = c.toRelease;
    LevelTimer->TimeLeft = c.timeLeft;
    // Ninjas on the field or still waiting each keep the level going, but no time left ends it
    // even with both.
    EXPECT_EQ(LevelIsOverNow(), c.over) << c.onField << " " << c.toRelease << " " << c.timeLeft;
  }
}

}  // namespace
