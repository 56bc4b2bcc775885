// What touching a placed icon gives a ninja.
#include "game/ninjas/power_kinds.h"
#include "ninja_fixture.h"

namespace {

// Checks what an overlapping icon does to a ninja in one update. A test spawns a ninja, places an
// icon by its picture, calls UpdateNinjas and reads the ninja's timers, counters and velocity.
// Time passes only when Advance moves the shared clock, so the expected times are exact. Icons act
// anew in each update while they are touched, which is why several tests update twice.
class NinjaPowers : public NinjaTest {
 protected:
  void Advance(int ms) { now += ms; }
  static int Puffs() { return ParticlesOf(VanishFrames); }
};

// The ninja's state before one update on a Flip icon and what it should be after. A jump sets
// Collide to 0, while an update without one only counts it down from 20 to 19. The wall is 0 in
// these cases; the flip at a wall has its own test.
struct FlipCase {
  const char* name;
  double collide;
  int wall;
  float vx, vy;
  bool dashing;
  float expectedVx, expectedVy;
  double expectedCollide;
};

class NinjaFlip : public NinjaPowers, public testing::WithParamInterface<FlipCase> {};

TEST_P(NinjaFlip, JumpsOnlyWhenRunningOrAtAWall) {
  const FlipCase& c = GetParam();
  Ref<TNinja> ninja = Spawn(400, 300);
  ninja->Collide = c.collide;
  ninja->Leaping->TimeLeft = 0;
  ninja->Wall = c.wall;
  // The dash has to be running before the update, since no Dash icon is placed here. It is the one
  // difference from RunningJumps and raises the jump from -230 to -250.
  if (c.dashing) {
    ninja->Dashing->Time = 4000;
    ninja->Dashing->Reset();
  }
  SetVelocity(ninja, c.vx, c.vy);
  Place(FlipIconImage, 400, 300);

  UpdateNinjas();

  EXPECT_FLOAT_EQ(Velocity(ninja).x, c.expectedVx);
  EXPECT_FLOAT_EQ(Velocity(ninja).y, c.expectedVy);
  EXPECT_DOUBLE_EQ(ninja->Collide, c.expectedCollide);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NinjaFlip,
    testing::Values(
        FlipCase{"RunningJumps", 20, 0, 60, 0, false, 60, -230, 0},
        FlipCase{"RunningLeftJumps", 20, 0, -60, 0, false, -60, -230, 0},
        FlipCase{"DashingJumpsHigher", 20, 0, 60, 0, true, 60, -250, 0},
        // Too slow: no jump, and it walks on.
        FlipCase{"FiftyIsTooSlow", 20, 0, 50, 0, false, 60, 0, 19},
        FlipCase{"InTheAirNothing", 0, 0, 100, 30, false, 100, 30, 0},
        // Already shooting up fast: no new jump, the ground contact stays.
        FlipCase{"RisingFastKeepsItsSpeed", 20, 0, 60, -500, false, 70, -500, 19}),
    [](const auto& info) { return std::string(info.param.name); });

// A sideways speed of 25 is below what a running jump needs and a new ninja has no ground contact,
// so only the wall can cause this jump. At -600 the ninja also rises faster than in the case that
// refuses a jump at -500, which shows that vy is cleared before the jump is decided.
TEST_F(NinjaPowers, FlipAtAWallTurnsAboutAndJumps) {
  Ref<TNinja> ninja = Spawn(400, 300);
  ninja->Wall = 10;
  ninja->Climbing = 10;
  ninja->Direction = 0;
  SetVelocity(ninja, 25, -600);  // the turn clears vy, so it always jumps
  Place(FlipIconImage, 400, 300);

  UpdateNinjas();

  EXPECT_EQ(ninja->Direction, 1);
  EXPECT_FLOAT_EQ(Velocity(ninja).x, -100);
  EXPECT_FLOAT_EQ(Velocity(ninja).y, -230);
  EXPECT_EQ(ninja->Wall, 0);
  EXPECT_EQ(ninja->Climbing, 0);
  EXPECT_NE(ninja->Anim->AName, "CLIMB");
}

// Each update on the icon fills the timer again, so the first 300 ms cost nothing.
TEST_F(NinjaPowers, DashHoldsFullWhileOnTheIconThenRunsDown) {
  Ref<TNinja> ninja = Spawn(400, 300);
  Place(DashIconImage, 400, 300);
  UpdateNinjas();
  EXPECT_EQ(ninja->Dashing->TimeLeft, 4000);
  Advance(300);
  UpdateNinjas();
  EXPECT_EQ(ninja->Dashing->TimeLeft, 4000);

  // The icon has to go before the clock moves on, or the next update would refill the timer. Of
  // the 600 ms passed, only the 300 since the last touch count: 4000 - 300 = 3700.
  PowerIconList.Clear();
  Advance(300);
  UpdateNinjas();
  EXPECT_EQ(ninja->Dashing->TimeLeft, 3700);
}

// The puff marks the change from visible to vanished, while the timer is refilled on every touch.
// After 500 ms the ninja is still vanished, so the second update restores 2000 but adds no puff.
TEST_F(NinjaPowers, VanishPuffsOnlyWhenNotVanished) {
  Ref<TNinja> ninja = Spawn(400, 300);
  Place(VanishIconImage, 400, 300);
  UpdateNinjas();
  EXPECT_EQ(Puffs(), 1);
  EXPECT_EQ(ninja->Vanished->TimeLeft, 2000);

  Advance(500);
  UpdateNinjas();
  EXPECT_EQ(Puffs(), 1);
  EXPECT_EQ(ninja->Vanished->TimeLeft, 2000);
}

// Both icons lie on the same spot, so a single update must apply both. The clock does not move, so
// the water timer still shows its full 1500.
TEST_F(NinjaPowers, WaterRunAndTowerSetTheirCounters) {
  Ref<TNinja> ninja = Walker(400, 300);
  Place(WaterRunIconImage, 400, 300);
  Place(TowerIconImage, 400, 300);
  UpdateNinjas();
  EXPECT_EQ(ninja->WaterRunning->TimeLeft, 1500);
  EXPECT_FLOAT_EQ(ninja->Anim->FramesPerSecond, 2.0f);
  EXPECT_EQ(ninja->Climbing, 19);  // set to 20, then one frame counted off
}

TEST_F(NinjaPowers, OverlappingIconsAllActInListOrder) {
  // Dash before Flip: the flip already jumps at the dash height.
  Ref<TNinja> ninja = Walker(400, 300);
  // 60 is enough for a running jump and 50 is not, so the only open question is the height. With
  // Flip first the dash would not be on yet and the jump would be -230.
  SetVelocity(ninja, 60, 0);
  Place(DashIconImage, 405, 300);
  Place(FlipIconImage, 395, 300);
  UpdateNinjas();
  EXPECT_EQ(ninja->Dashing->TimeLeft, 4000);
  EXPECT_FLOAT_EQ(Velocity(ninja).y, -250);
}

TEST_F(NinjaPowers, IconLightsAtMostThreeTimesButEveryNinjaGetsThePower) {
  Ref<NinjaPowerIcon> icon = Place(DashIconImage, 400, 300);
  std::vector<Ref<TNinja>> ninjas;
  // The ninjas stand at 396, 398, 400 and 402, all well inside the 24 units at which the pictures
  // stop overlapping.
  for (int i = 0; i < 4; ++i) ninjas.push_back(Spawn(396 + 2 * i, 300));
  UpdateNinjas();
  EXPECT_EQ(icon->Lit, 3);
  for (const Ref<TNinja>& ninja : ninjas) EXPECT_EQ(ninja->Dashing->TimeLeft, 4000);
}

// Edges that merely meet do not count as touching, so the half widths 8 and 16 put an icon exactly
// 24 units away out of reach.
TEST_F(NinjaPowers, IconOutOfReachGivesNothing) {
  Ref<TNinja> ninja = Spawn(400, 300);
  // The ninja's picture is 16 wide, the icon 32: edges meet at 424.
  Ref<NinjaPowerIcon> icon = Place(DashIconImage, 424, 300);
  UpdateNinjas();
  EXPECT_EQ(ninja->Dashing->TimeLeft, 0);
  EXPECT_EQ(icon->Lit, 0);
}

// A picture of the same size and content still has no kind, because the lookup compares the object
// itself. A copied icon image would thus give no power.
TEST_F(NinjaPowers, KindIsThePictureObjectNotAnEqualPicture) {
  Ref<TNinja> ninja = Spawn(400, 300);
  Place(Solid(32, 32), 400, 300);
  UpdateNinjas();
  EXPECT_EQ(ninja->Dashing->TimeLeft, 0);
  EXPECT_EQ(ninja->WaterRunning->TimeLeft, 0);
  EXPECT_EQ(ninja->Vanished->TimeLeft, 0);
  EXPECT_EQ(ninja->Climbing, 0);
  EXPECT_EQ(PowerKindOfIcon(Solid(32, 32)), -1);
  EXPECT_EQ(PowerKindOfIcon(nullptr), -1);
  // The round trip holds only while each kind has a picture object of its own; two kinds sharing
  // one would both come back as the same number.
  for (int kind = 0; kind < PowerKindCount; ++kind)
    EXPECT_EQ(PowerKindOfIcon(PowerIconImage(kind)), kind);
}

}  // namespace
