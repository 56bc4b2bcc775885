/*
 * Checks how an animation moves its fractional frame number CFrame with each NextFrame call. A
 * call adds FramesPerSecond in the current Direction, so that value is in effect frames per
 * update, and the kind of animation decides what happens at either end. The fixture leaves slow
 * motion off, so steps are full size unless a test sets the timer.
 */
#include "fake_clock.h"
#include "game/effects/animation.h"

using AnimationTest = FakeClockTest;

namespace {
void Step(TAnimation& animation, int updates) {
  for (int i = 0; i < updates; ++i) animation.NextFrame();
}
}  // namespace

TEST_F(AnimationTest, PongTurnsOneStepBackAtTheEndAndExactlyOnTheStart) {
  auto climb = TAnimation::Create(0, 39, TAnimation::Pong, 0.5f, "CLIMB");
  // 78 steps of 0.5 land on 39 still going forwards, and the next turns and moves to 38.5 at once.
  // At the start the turn costs an update: the frame stays on 0 and only Direction changes.
  Step(*climb, 78);
  EXPECT_FLOAT_EQ(climb->CFrame, 39.0f);
  EXPECT_FLOAT_EQ(climb->Direction, 1.0f);
  Step(*climb, 1);
  EXPECT_FLOAT_EQ(climb->CFrame, 38.5f);
  EXPECT_FLOAT_EQ(climb->Direction, -1.0f);
  Step(*climb, 77);
  EXPECT_FLOAT_EQ(climb->CFrame, 0.0f);
  EXPECT_FLOAT_EQ(climb->Direction, -1.0f);
  Step(*climb, 1);
  EXPECT_FLOAT_EQ(climb->CFrame, 0.0f);
  EXPECT_FLOAT_EQ(climb->Direction, 1.0f);
}

TEST_F(AnimationTest, OnceStaysOnItsLastFrame) {
  auto fall = TAnimation::Create(21, 29, TAnimation::Once, 0.5f, "FALL");
  // 21 + 16 * 0.5 = 29, the last frame; further updates must not pass it.
  Step(*fall, 16);
  EXPECT_FLOAT_EQ(fall->CFrame, 29.0f);
  Step(*fall, 5);
  EXPECT_FLOAT_EQ(fall->CFrame, 29.0f);
}

TEST_F(AnimationTest, LoopedDropsTheOvershoot) {
  auto run = TAnimation::Create(0, 19, TAnimation::Looped, 0.3f, "RUN");
  run->CFrame = 18.9f;
  // 18.9 + 0.3 = 19.2 is past the end; the loop restarts at 0, not at 0.2.
  Step(*run, 1);
  EXPECT_FLOAT_EQ(run->CFrame, 0.0f);
}

TEST_F(AnimationTest, SlowMotionStepsAQuarter) {
  auto run = TAnimation::Create(0, 19, TAnimation::Looped, 0.5f, "RUN");
  // Any time left on this timer means slow motion: 4 * 0.5 / 4 = 0.5.
  SlowMotionTimer->TimeLeft = 1;
  Step(*run, 4);
  EXPECT_FLOAT_EQ(run->CFrame, 0.5f);
}

TEST_F(AnimationTest, CloneCopiesTheFrameButStartsForwards) {
  auto ripple = TAnimation::Create(0, 30, TAnimation::Pong, 0.1f, "RIPPLE");
  ripple->CFrame = 12.5f;
  ripple->Direction = -1.0f;
  auto copy = ripple->Clone();
  EXPECT_NE(copy, ripple);
  EXPECT_EQ(copy->StartAnimation, 0);
  EXPECT_EQ(copy->EndAnimation, 30);
  EXPECT_EQ(copy->AniType, TAnimation::Pong);
  EXPECT_FLOAT_EQ(copy->CFrame, 12.5f);
  EXPECT_FLOAT_EQ(copy->FramesPerSecond, 0.1f);
  EXPECT_EQ(copy->AName, "RIPPLE");
  EXPECT_FLOAT_EQ(copy->Direction, 1.0f);
}
