// The per-frame update: mouse, walking, animation, facing, trail and the ways
// a ninja leaves the field.
#include <cmath>

#include "ninja_fixture.h"

namespace {

class NinjaUpdate : public NinjaTest {};

// dx and dy are the cursor's offset from the ninja's centre. At most one of recalled and dead is
// set in a row; with neither, the ninja must stay on the field.
struct MouseCase {
  const char* name;
  float dx, dy;
  bool left, right, dragging;
  bool recalled, dead;
};

class NinjaMouse : public NinjaUpdate, public testing::WithParamInterface<MouseCase> {};

// Runs one update with the cursor near a grounded ninja and checks every trace of the outcome:
// stock, glow, sparks, puff, list entry and physics body. A recall must give the ninja back to the
// stock, while a sacrifice must not.
TEST_P(NinjaMouse, HoverBoxAndButtons) {
  const MouseCase& c = GetParam();
  Ref<TNinja> ninja = Walker(400, 300);
  // Set after Walker, which itself goes through the stock, so a recall shows as exactly 3 + 1 = 4.
  NinjasToRelease = 3;
  DraggingIcon = c.dragging ? 1 : 0;
  // DraggedIcon is set along with DraggingIcon so the two globals agree, as they would during a
  // drag.
  if (c.dragging) DraggedIcon = DashIconImage;
  Cursor(400 + c.dx, 300 + c.dy);
  Hold(1, c.left);
  Hold(2, c.right);

  UpdateNinjas();

  EXPECT_EQ(NinjasToRelease, c.recalled ? 4 : 3);
  EXPECT_EQ(ParticlesOf(GlowImages), c.recalled ? 1 : 0);
  EXPECT_EQ(SparkList.Count(), c.recalled ? 150 : 0);
  EXPECT_EQ(ParticlesOf(VanishFrames), c.dead ? 1 : 0);  // the death puff
  EXPECT_EQ(NinjaList.Contains(ninja), !c.recalled && !c.dead);
  // The body has to leave the space together with the list entry; a body left behind would go on
  // taking part in the physics unseen.
  EXPECT_EQ(LevelSpace->CountBodies(), (c.recalled || c.dead) ? 0 : 1);
}

// The rows pin the hover box as strict on its edges: 17.9 to the side and 24.9 below count as
// hovering, while exactly 18 or 25 does not. They also show that a drag in progress or both
// buttons together prevent recall and sacrifice alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, NinjaMouse,
    testing::Values(MouseCase{"LeftRecalls", 0, 0, true, false, false, true, false},
                    MouseCase{"JustInsideRight", 17.9f, 0, true, false, false, true, false},
                    MouseCase{"EighteenToTheSide", 18, 0, true, false, false, false, false},
                    MouseCase{"EighteenToTheOtherSide", -18, 0, true, false, false, false, false},
                    MouseCase{"JustInsideBelow", 0, 24.9f, true, false, false, true, false},
                    MouseCase{"TwentyFiveAbove", 0, -25, true, false, false, false, false},
                    MouseCase{"TwentyFiveBelow", 0, 25, true, false, false, false, false},
                    MouseCase{"RightSacrifices", 5, -5, false, true, false, false, true},
                    MouseCase{"BothButtonsOnlyGlow", 0, 0, true, true, false, false, false},
                    MouseCase{"DraggingLeft", 0, 0, true, false, true, false, false},
                    MouseCase{"DraggingRight", 0, 0, false, true, true, false, false},
                    MouseCase{"NoButton", 0, 0, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The button is pressed once and never released, so a recall depends on the button being down and
// not on a fresh click. The stock starts at 0, is unchanged by the three spawns, and ends at 3,
// one for each recall.
TEST_F(NinjaUpdate, HeldLeftSweptAcrossNinjasRecallsEachInTurn) {
  Walker(100, 300);
  Walker(200, 300);
  Walker(300, 300);
  Hold(1, true);
  for (float x : {100.0f, 200.0f, 300.0f}) {
    Cursor(x, 300);
    UpdateNinjas();
  }
  EXPECT_EQ(NinjaList.Count(), 0);
  EXPECT_EQ(NinjasToRelease, 3);
}

// The limit is exclusive: a ninja at 950 survives and one at 951 dies. No physics step runs here,
// so both are judged at the height where they were spawned.
TEST_F(NinjaUpdate, FallingBelowTheFieldKills) {
  Ref<TNinja> low = Spawn(400, 950);
  Ref<TNinja> lower = Spawn(500, 951);
  UpdateNinjas();
  EXPECT_TRUE(NinjaList.Contains(low));
  EXPECT_FALSE(NinjaList.Contains(lower));
  EXPECT_EQ(ParticlesOf(VanishFrames), 1);
}

// vx is the side speed before the update and expectedVx the speed after it. Direction 0 heads
// right and 1 heads left.
struct WalkCase {
  const char* name;
  bool dashing;
  int direction;
  float vx;
  float expectedVx;
};

class NinjaWalk : public NinjaUpdate, public testing::WithParamInterface<WalkCase> {};

// Besides the side speed, this checks that walking stands the ninja upright (30 back to 0), leaves
// the vertical speed of 7 alone, stores the new speed in LastVx and uses up one unit of ground
// contact, 20 to 19.
TEST_P(NinjaWalk, PushesTowardsItsTopSpeed) {
  const WalkCase& c = GetParam();
  Ref<TNinja> ninja = Walker();
  ninja->Direction = c.direction;
  ninja->Body->SetAngle(30);
  if (c.dashing) {
    // Time is the length of the countdown and Reset starts it, so the length has to be set first.
    ninja->Dashing->Time = 4000;
    ninja->Dashing->Reset();
  }
  SetVelocity(ninja, c.vx, 7);

  UpdateNinjas();

  EXPECT_FLOAT_EQ(Velocity(ninja).x, c.expectedVx);
  EXPECT_FLOAT_EQ(Velocity(ninja).y, 7);
  EXPECT_FLOAT_EQ(ninja->LastVx, c.expectedVx);
  EXPECT_FLOAT_EQ(ninja->Body->GetAngle(), 0);
  EXPECT_DOUBLE_EQ(ninja->Collide, 19);
}

// Walking adds 10 per update while the speed is under 100, and dashing adds 20 while it is under
// 200. The limit is tested before the push and the result is not clamped, so 99 becomes 109 and a
// dash at -195 becomes -215. At the limit itself nothing is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, NinjaWalk,
    testing::Values(WalkCase{"RightFromRest", false, 0, 0, 10},
                    WalkCase{"RightAtTopSpeed", false, 0, 100, 100},
                    WalkCase{"RightJustBelowTop", false, 0, 99, 109},
                    WalkCase{"LeftFromRest", false, 1, 0, -10},
                    WalkCase{"LeftAtTopSpeed", false, 1, -100, -100},
                    WalkCase{"HeadingRightWhileSlidingLeft", false, 0, -40, -30},
                    WalkCase{"DashRight", true, 0, 150, 170},
                    WalkCase{"DashRightAtTop", true, 0, 200, 200},
                    WalkCase{"DashLeft", true, 1, -195, -215}),
    [](const auto& info) { return std::string(info.param.name); });

// Contact normally drops by 1 per update; with the slow motion timer running it drops by 0.25,
// from 20 to 19.75, so a ninja stays grounded for four times as many updates.
TEST_F(NinjaUpdate, GroundContactRunsDownSlowerInSlowMotion) {
  Ref<TNinja> ninja = Walker();
  SlowMotionTimer->Time = 10000;
  SlowMotionTimer->Reset();
  UpdateNinjas();
  EXPECT_DOUBLE_EQ(ninja->Collide, 19.75);
}

// The spin is the side speed divided by 25, sign included: 50 gives 2 and -75 gives -3. The second
// ninja has ground contact but is leaping, which shows that leaping takes precedence over contact.
TEST_F(NinjaUpdate, InTheAirTumblesWithItsSideSpeed) {
  Ref<TNinja> falling = Spawn(300, 300);
  SetVelocity(falling, 50, 0);
  Ref<TNinja> leaping = Walker(500, 300);
  leaping->Leaping->Time = 1000;
  leaping->Leaping->Reset();
  SetVelocity(leaping, -75, 0);

  UpdateNinjas();

  EXPECT_FLOAT_EQ(falling->Body->GetAngularVelocity(), 2);
  EXPECT_FLOAT_EQ(leaping->Body->GetAngularVelocity(), -3);
  EXPECT_FLOAT_EQ(Velocity(leaping).x, -75);  // no walking while leaping
}

TEST_F(NinjaUpdate, AnimationFollowsTheMotionState) {
  Ref<TNinja> fresh = Spawn(100, 300);
  Ref<TNinja> landed = Spawn(200, 300);
  // Given the fall animation on purpose, so the expected RUN proves that the update switched it on
  // landing.
  landed->Anim = FallAnim->Clone();
  landed->Collide = 20;
  Ref<TNinja> waterRunner = Walker(300, 300);
  waterRunner->WaterRunning->Time = 1500;
  waterRunner->WaterRunning->Reset();

  UpdateNinjas();

  EXPECT_EQ(fresh->Anim->AName, "FALL");
  EXPECT_EQ(landed->Anim->AName, "RUN");
  EXPECT_FLOAT_EQ(landed->Anim->FramesPerSecond, RunAnim->FramesPerSecond);
  EXPECT_EQ(waterRunner->Anim->AName, "RUN");
  // Water running plays the run animation at four times its rate, 0.5 to 2. The faster rate must
  // be set on the ninja's own copy, since a change to RunAnim would speed up the others as well.
  EXPECT_FLOAT_EQ(waterRunner->Anim->FramesPerSecond, 2.0f);
  EXPECT_FLOAT_EQ(RunAnim->FramesPerSecond, 0.5f);  // the template is untouched
}

// Wall contact sets a fixed climbing speed: 25 towards the side the ninja faces and 60 upwards, y
// growing downwards. One ninja is grounded and the other in the air, so climbing overrides both
// walking and tumbling. The update also ends the water run and takes one off Wall and Climbing.
TEST_F(NinjaUpdate, WallContactClimbsAndEndsWaterRun) {
  Ref<TNinja> right = Walker(200, 300);
  Ref<TNinja> left = Spawn(400, 300);
  left->Direction = 1;
  for (const Ref<TNinja>& ninja : {right, left}) {
    ninja->Wall = 20;
    ninja->Climbing = 5;
    ninja->WaterRunning->Time = 1500;
    ninja->WaterRunning->Reset();
  }

  UpdateNinjas();

  EXPECT_EQ(right->Anim->AName, "CLIMB");
  EXPECT_EQ(left->Anim->AName, "CLIMB");
  EXPECT_FLOAT_EQ(Velocity(right).x, 25);
  EXPECT_FLOAT_EQ(Velocity(right).y, -60);
  EXPECT_FLOAT_EQ(Velocity(left).x, -25);
  EXPECT_FLOAT_EQ(Velocity(left).y, -60);
  EXPECT_EQ(right->WaterRunning->TimeLeft, 0);
  EXPECT_EQ(right->Wall, 19);
  EXPECT_EQ(right->Climbing, 4);
  EXPECT_EQ(left->Direction, 1);
}

// before and after are Direction values, 0 for right and 1 for left.
struct FacingCase {
  const char* name;
  float vx;
  int before, after;
};

class NinjaFacing : public NinjaUpdate, public testing::WithParamInterface<FacingCase> {};

TEST_P(NinjaFacing, FollowsRealMotionOnly) {
  const FacingCase& c = GetParam();
  Ref<TNinja> ninja = Spawn();  // in the air, so nothing changes its speed
  ninja->Direction = c.before;
  SetVelocity(ninja, c.vx, 0);
  UpdateNinjas();
  EXPECT_EQ(ninja->Direction, c.after);
}

// The heading changes only when the side speed goes beyond 5 either way. At exactly 5 or -5, or at
// rest, the old heading is kept, so slight drifting does not flip the picture back and forth.
INSTANTIATE_TEST_SUITE_P(Cases, NinjaFacing,
                         testing::Values(FacingCase{"TurnsLeft", -5.5f, 0, 1},
                                         FacingCase{"TurnsRight", 5.5f, 1, 0},
                                         FacingCase{"SlowLeftKeepsRight", -5, 0, 0},
                                         FacingCase{"SlowRightKeepsLeft", 5, 1, 1},
                                         FacingCase{"RestKeepsLeft", 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The move is measured as the sideways and vertical parts added together, not as a straight line.
// Index 0 holds the newest entry, and each new one shifts the older ones up.
TEST_F(NinjaUpdate, TrailRecordsMovesOfMoreThanSixUnits) {
  // The trail starts at the ninja's own place, in its first frame and heading.
  Ref<TNinja> ninja = Spawn(400, 300);
  for (int i = 0; i < TNinja::TrailLength; ++i) {
    EXPECT_EQ(ninja->LastX[i], 400);
    EXPECT_EQ(ninja->LastY[i], 300);
    EXPECT_EQ(ninja->LastF[i], static_cast<int>(ninja->Anim->CFrame));
    EXPECT_EQ(ninja->LastD[i], 0);
  }
  // The angle and heading differ from those at spawn, so a recorded entry can be told from the
  // initial ones. The ninja is in the air, where the update does not set it upright.
  ninja->Body->SetAngle(12);
  ninja->Direction = 1;

  // 3 + 3 is exactly six, which is not more than six, so the spawn entry stays in front with its
  // angle of 0.
  ninja->Body->SetPosition(NewVect(403, 303));  // six units in all
  UpdateNinjas();
  EXPECT_EQ(ninja->LastX[0], 400);
  EXPECT_DOUBLE_EQ(ninja->LastR[0], 0);

  // 4.9 + 2.5 exceeds six although the straight distance is only about 5.5. The position is stored
  // with its fraction cut off, as 404 and 302.
  ninja->Body->SetPosition(NewVect(404.9f, 302.5f));  // seven
  UpdateNinjas();
  EXPECT_EQ(ninja->LastX[0], 404);
  EXPECT_EQ(ninja->LastY[0], 302);
  EXPECT_EQ(ninja->LastF[0], static_cast<int>(ninja->Anim->CFrame));
  EXPECT_DOUBLE_EQ(ninja->LastR[0], 12);
  EXPECT_EQ(ninja->LastD[0], 1);
  EXPECT_EQ(ninja->LastX[1], 400);

  // Only ten entries are kept: the oldest falls off the end.
  for (int i = 1; i <= 9; ++i) {
    // Each step of 10 is recorded. The places run from 414 to 494, and together with 404 they fill
    // indexes 0 to 9 exactly.
    ninja->Body->SetPosition(NewVect(404.0f + 10 * i, 302));
    UpdateNinjas();
  }
  EXPECT_EQ(ninja->LastX[0], 494);
  EXPECT_EQ(ninja->LastX[9], 404);
  EXPECT_EQ(ninja->LastX[10], 400) << "entries past the tenth never move";
}

TEST_F(NinjaUpdate, HomeScoresAndLeavesWithSparks) {
  Ref<TNinja> ninja = Walker();
  ninja->Home = 1;
  UpdateNinjas();
  EXPECT_EQ(RunScore, 150);
  EXPECT_EQ(NinjasSaved, 1);
  // A homecoming throws 100 sparks, against 150 for a recall.
  EXPECT_EQ(SparkList.Count(), 100);
  EXPECT_FALSE(NinjaList.Contains(ninja));
  EXPECT_EQ(LevelSpace->CountBodies(), 0);
  EXPECT_EQ(ParticlesOf(VanishFrames), 0);  // no death puff
}

// Held left on a ninja that leaves this frame anyway: it is counted once, as
// what it became, and does not go back to the stock as well.
TEST_F(NinjaUpdate, ANinjaOnItsWayOutIsNotAlsoRecalled) {
  struct Case {
    const char* what;
    int home, drown, dead, levelOver;
    int saved, score;
  };
  // Each row sets one reason for leaving; the last two numbers are the expected saved count and
  // score. Only reaching home pays.
  const Case cases[] = {
      {"reaching home", 1, 0, 0, 0, 1, 150},
      {"drowning", 0, 1, 0, 0, 0, 0},
      {"dying", 0, 0, 1, 0, 0, 0},
      {"at the level's end", 0, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // The cases share one test body, so counters and particles are cleared to keep one case from
    // showing up in the next.
    NinjasToRelease = 0;
    NinjasSaved = 0;
    RunScore = 0;
    LevelOver = c.levelOver;
    ParticleList.Clear();
    Ref<TNinja> ninja = Walker(400, 300);
    ninja->Home = c.home;
    ninja->Drown = c.drown;
    ninja->Dead = c.dead;
    Cursor(400, 300);
    Hold(1, true);
    UpdateNinjas();
    // The spawn leaves the stock at 0, so a recall on top of the other exit would show up here as
    // 1.
    EXPECT_EQ(NinjasToRelease, 0) << c.what;
    EXPECT_EQ(ParticlesOf(GlowImages), 0) << c.what << ": no recall glow";
    EXPECT_EQ(NinjasSaved, c.saved) << c.what;
    EXPECT_EQ(RunScore, c.score) << c.what;
    EXPECT_EQ(NinjaList.Count(), 0) << c.what;
  }
  LevelOver = 0;
}

// Droplets come in 19 pairs, a rising one followed by a flat one, so even indexes rise and index
// 36 is the last of them. A drowned ninja leaves no death puff.
TEST_F(NinjaUpdate, DrowningSplashesThirtyEightDroplets) {
  Ref<TNinja> ninja = Spawn();
  ninja->Drown = 1;
  UpdateNinjas();
  EXPECT_EQ(ParticlesOf(DropletImages), 38);
  EXPECT_EQ(ParticlesOf(VanishFrames), 0);
  // The test's own reference keeps the ninja readable after it has left the list.
  EXPECT_EQ(ninja->RemoveNinja, 1);
  EXPECT_EQ(NinjaList.Count(), 0);
  EXPECT_EQ(LevelSpace->CountBodies(), 0);

  // Fanned out left to right, the rising ones thrown up, the others flat.
  std::vector<Ref<TParticle>> drops = ParticleList.ToArray();
  const TParticle& firstUp = *drops[0];
  const TParticle& firstFlat = *drops[1];
  const TParticle& lastUp = *drops[36];
  EXPECT_LT(firstUp.YVel, -4);
  EXPECT_GE(firstUp.YVel, -6);
  EXPECT_EQ(firstFlat.YVel, 0);
  // The base side speed starts at -0.8 and grows by 0.1 per pair, reaching -0.8 + 18 * 0.1 = 1.0
  // at the last. A random 0 to 0.5 is added, so the check allows 0.25 around the middle of that
  // range.
  EXPECT_NEAR(firstUp.XVel, -0.8 + 0.25, 0.25 + 1e-5);
  EXPECT_NEAR(lastUp.XVel, 1.0 + 0.25, 0.25 + 1e-5);
  EXPECT_FLOAT_EQ(firstUp.Gravity, 0.15f);
  EXPECT_FLOAT_EQ(firstFlat.Gravity, 0.01f);
}

// Draws the numbers in the expected order, rewinds the generator to the same state and lets the
// update draw them again. An extra, missing or reordered draw in the update would shift the later
// values and fail the comparison.
TEST_F(NinjaUpdate, SplashDrawsItsRandomNumbersInAFixedOrder) {
  Ref<TNinja> ninja = Spawn();
  ninja->Drown = 1;
  SetRandomState(777);
  const double upY = RandomFloat(0, 2), upX = RandomFloat(0, 0.5), upScale = RandomFloat(0, 0.3);
  // A flat droplet takes two numbers, not three, because its vertical speed is fixed at zero.
  const double flatX = RandomFloat(0, 0.5), flatScale = RandomFloat(0, 0.3);
  SetRandomState(777);
  UpdateNinjas();

  std::vector<Ref<TParticle>> drops = ParticleList.ToArray();
  ASSERT_GE(drops.size(), 2u);
  EXPECT_FLOAT_EQ(drops[0]->YVel, static_cast<float>(-4 - upY));
  EXPECT_FLOAT_EQ(drops[0]->XVel, static_cast<float>(-0.8 + upX));
  EXPECT_FLOAT_EQ(drops[0]->CurrentScale, static_cast<float>(0.1 + upScale));
  EXPECT_FLOAT_EQ(drops[1]->XVel, static_cast<float>(-0.8 + flatX));
  EXPECT_FLOAT_EQ(drops[1]->CurrentScale, static_cast<float>(0.1 + flatScale));
}

// Home and Drown are handled independently: the ninja counts as saved and still splashes.
TEST_F(NinjaUpdate, DrowningAtHomeIsSavedAndSplashes) {
  Ref<TNinja> ninja = Spawn();
  ninja->Home = 1;
  ninja->Drown = 1;
  UpdateNinjas();
  EXPECT_EQ(NinjasSaved, 1);
  EXPECT_EQ(ParticlesOf(DropletImages), 38);
  EXPECT_EQ(ParticlesOf(VanishFrames), 0);
}

// The ninja at home is still saved when the level ends, so only the other two leave a puff. The
// stock stays at 4, as ninjas removed this way are not returned to it.
TEST_F(NinjaUpdate, LevelOverTakesEveryNinjaWithAPuff) {
  Ref<TNinja> a = Spawn(100, 300);
  Ref<TNinja> b = Walker(200, 300);
  Ref<TNinja> home = Walker(300, 300);
  home->Home = 1;
  NinjasToRelease = 4;
  LevelOver = 1;

  UpdateNinjas();

  EXPECT_EQ(NinjaList.Count(), 0);
  EXPECT_EQ(LevelSpace->CountBodies(), 0);
  EXPECT_EQ(ParticlesOf(VanishFrames), 2);
  EXPECT_EQ(NinjasSaved, 1);
  EXPECT_EQ(NinjasToRelease, 4);
  // Homecoming sparks are kept in SparkList, so the particles here are the two puffs alone, each
  // 16 below the ninja's centre at 300.
  for (const Ref<TParticle>& p : ParticleList) {
    EXPECT_EQ(p->R, 100);
    EXPECT_FLOAT_EQ(p->Y, 316);  // below the ninja's centre
  }
}

// Two neighbours leave during the same pass over the list. If removing one upset the iteration,
// the next ninja could be skipped; the third one's animation shows that it was reached.
TEST_F(NinjaUpdate, LeavingNinjaDoesNotStopTheWalk) {
  Ref<TNinja> first = Spawn(100, 300);
  Ref<TNinja> second = Spawn(200, 300);
  Ref<TNinja> third = Spawn(300, 300);
  first->Dead = 1;
  second->Dead = 1;
  UpdateNinjas();
  ASSERT_EQ(NinjaList.Count(), 1);
  EXPECT_EQ(third->Anim->AName, "FALL");  // it had its update
  EXPECT_EQ(third->LastX[0], 300);
  EXPECT_EQ(ParticlesOf(VanishFrames), 2);
}

}  // namespace
