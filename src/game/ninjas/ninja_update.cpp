/*
 * Runs one frame for each ninja on NinjaList. The steps share the ninja's record, its body and the
 * global draw state, so their order matters: mouse and icons change flags and countdowns, walking
 * and animation act on them, and drawing shows the result. Death and recall are only marked along
 * the way. RetireNinja carries them out last, because it may free the body that the other steps
 * read.
 */
#include "game/ninjas/ninja_update.h"

#include <cmath>

#include "display/letterbox.h"
#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/ninjas/ninja_frames.h"
#include "game/ninjas/ninja_leaving.h"
#include "game/ninjas/ninja_particles.h"
#include "game/ninjas/ninja_powers.h"
#include "game/startup_shared.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

constexpr float FloorOfField = 950;
constexpr float HoverHalfWidth = 18;
constexpr float HoverHalfHeight = 25;
// Slots in use out of the TrailLength that each trail array holds.
constexpr int TrailUsed = 10;
constexpr int TrailStep = 6;

bool HasTimeLeft(const Ref<TCountDown>& countdown) { return countdown->TimeLeft > 0; }

CPVect Position(const TNinja& ninja) { return ninja.Body->GetPosition(); }
CPVect Velocity(const TNinja& ninja) { return ninja.Body->GetVelocity(); }
void SetVelocity(TNinja& ninja, float vx, float vy) { ninja.Body->SetVelocity(NewVect(vx, vy)); }

// Marks the ninja for removal but leaves its body in place, since the rest of the frame still
// needs it. The stock is raised here at once.
void Recall(TNinja& ninja, CPVect at) {
  ninja.RemoveNinja = 1;
  MakeRecallGlow(at.x, at.y);
  spark::AddRGBSparks(150, 128, 200, 128, static_cast<int>(at.x), static_cast<int>(at.y), 0, 0.2f,
                      0.07f, 0, 1.0f);
  NinjasToRelease += 1;
  Ref<TChannel> channel = AllocateChannel();
  channel->SetVolume(0.4f);
  PlaySound(BlingSound, channel);
}

void AnswerMouse(TNinja& ninja) {
  // During a drag the held left button belongs to the icon; without this test it would recall the
  // ninjas it passes over.
  if (DraggingIcon != 0) return;
  CPVect at = Position(ninja);
  // A ninja at (100, 200) answers to a cursor strictly between x 82 and 118 and y 175 and 225.
  if (std::fabs(LetterboxCursorX() - at.x) >= HoverHalfWidth ||
      std::fabs(LetterboxCursorY() - at.y) >= HoverHalfHeight)
    return;
  SetAlpha(0.5f);
  SetScaledScale(NinjaScale, NinjaScale);
  SetRotation(ninja.Body->GetAngle());
  SetBlendMode(LIGHTBLEND);
  DrawImage(GlowPicture(), at.x, at.y, 0);
  SetBlendMode(ALPHABLEND);
  SetAlpha(1);
  SetScaledScale(1, 1);  // the rotation stays for the power test below

  const bool left = IsMouseButtonDown(1) != 0;
  const bool right = IsMouseButtonDown(2) != 0;
  // One already on its way out is not also sent back to the stock, or it
  // would count twice (saved and to release again).
  if (left && !right && !IsLeaving(ninja)) Recall(ninja, at);
  // With both buttons down neither action happens.
  if (right && !left) ninja.Dead = 1;
}

void DrawShadow(const TNinja& ninja) {
  if (ninja.Collide <= 15 || HasTimeLeft(ninja.Vanished)) return;
  CPVect at = Position(ninja);
  SetScaledScale(0.7f, 0.3f);
  SetRotation(3 * ninja.Body->GetAngle());
  // The shadow darkens with ground contact: a Collide of 16 gives 0.3, 40 gives 0.6.
  SetAlpha(static_cast<float>(0.1 + ninja.Collide / 80));
  DrawImage(ShadowImage, at.x, at.y + 32 * NinjaScale, 0);
  SetScaledScale(1, 1);
  SetAlpha(1);
  SetRotation(0);
}

// Runs before TakePowers, so a countdown restarted by an icon is not shortened before Walk reads
// it.
void RunCountdowns(TNinja& ninja) {
  ninja.Dashing->CountDown();
  ninja.WaterRunning->CountDown();
  ninja.Vanished->CountDown();
  ninja.Leaping->CountDown();
  SetScaledScale(1, 1);
}

void Walk(TNinja& ninja) {
  // A leaping ninja is treated as airborne even while the contact counter is above 0.
  if (ninja.Collide > 0 && !HasTimeLeft(ninja.Leaping)) {
    ninja.Body->SetAngle(0);
    CPVect v = Velocity(ninja);
    const float top = HasTimeLeft(ninja.Dashing) ? 200.0f : 100.0f;
    const float push = HasTimeLeft(ninja.Dashing) ? 20.0f : 10.0f;
    // The limit is tested before the push, so it can be passed by less than one push: 95 becomes
    // 105 and then stays. A ninja that is already faster is not braked here.
    if (ninja.Direction == 0 && v.x < top) SetVelocity(ninja, v.x + push, v.y);
    if (ninja.Direction == 1 && v.x > -top) SetVelocity(ninja, v.x - push, v.y);
    // Contact wears off by one a frame, or by a quarter in slow motion, where a count of 20 lasts
    // 80 frames.
    ninja.Collide -= HasTimeLeft(SlowMotionTimer) ? 0.25 : 1.0;
    ninja.LastVx = Velocity(ninja).x;
  } else {
    // In the air the ninja tumbles with its sideways speed.
    ninja.Body->SetAngularVelocity(Velocity(ninja).x / 25);
  }
  // A count of 0.5 less 1 would go below zero; the clamp stops it at 0, which means airborne.
  ninja.Collide = ClampFloat(static_cast<float>(ninja.Collide), 0, 4000);
}

void Animate(TNinja& ninja) {
  if (ninja.Collide > 0) {
    // The name is tested first because cloning on every frame would keep restarting the animation.
    if (ninja.Anim->AName != "RUN" && ninja.Wall == 0) ninja.Anim = RunAnim->Clone();
    if (HasTimeLeft(ninja.WaterRunning)) ninja.Anim->FramesPerSecond = 2.0f;
  } else if (ninja.Anim->AName != "FALL" && ninja.Wall <= 0) {
    ninja.Anim = FallAnim->Clone();
  }
  // Comes after the choice between running and falling, so climbing wins, and its velocity
  // replaces what Walk set. The sideways 25 keeps the ninja pressed towards its heading while it
  // rises at 60.
  if (ninja.Wall > 0) {
    if (ninja.Anim->AName != "CLIMB") {
      ninja.Anim = ClimbAnim->Clone();
      ninja.WaterRunning->TimeLeft = 0;
    }
    SetVelocity(ninja, ninja.Direction == 0 ? 25.0f : -25.0f, -60);
  }
  // Wall counts frames: a value of 3 gives three frames of climbing unless something renews it.
  if (ninja.Wall > 0) ninja.Wall -= 1;
  if (ninja.Climbing > 0) ninja.Climbing -= 1;
  ninja.Anim->NextFrame();
}

void DrawNinja(TNinja& ninja) {
  CPVect at = Position(ninja);
  float vx = Velocity(ninja).x;
  SetScaledScale(1, 1);
  SetRotation(ninja.Body->GetAngle());
  // Facing follows real motion only; a ninja at rest keeps its heading.
  if (vx < -5) {
    SetScaledScale(-1, 1);
    ninja.Direction = 1;
  } else if (vx > 5) {
    SetScaledScale(1, 1);
    ninja.Direction = 0;
  }
  // This blend mode also holds for the dash trail, until RestoreDrawState resets it.
  if (HasTimeLeft(ninja.Vanished)) {
    SetBlendMode(LIGHTBLEND);
    SetAlpha(0.5f);
  }
  DrawImage(NinjaFrame(static_cast<int>(ninja.Anim->CFrame)), at.x, at.y, 0);
}

void RecordTrail(TNinja& ninja) {
  CPVect at = Position(ninja);
  // Distance is the sum of both axes: 4 across and 3 down is recorded, 3 and 3 is not.
  if (std::fabs(ninja.LastX[0] - at.x) + std::fabs(ninja.LastY[0] - at.y) <= TrailStep) return;
  // Shifts from the oldest slot down; the other way round, slot 0 would be copied into all of
  // them.
  for (int i = TrailUsed - 1; i > 0; --i) {
    ninja.LastX[i] = ninja.LastX[i - 1];
    ninja.LastY[i] = ninja.LastY[i - 1];
    ninja.LastF[i] = ninja.LastF[i - 1];
    ninja.LastR[i] = ninja.LastR[i - 1];
    ninja.LastD[i] = ninja.LastD[i - 1];
  }
  ninja.LastX[0] = static_cast<int>(at.x);
  ninja.LastY[0] = static_cast<int>(at.y);
  ninja.LastF[0] = static_cast<int>(ninja.Anim->CFrame);
  ninja.LastR[0] = ninja.Body->GetAngle();
  ninja.LastD[0] = ninja.Direction;
}

void DrawDashTrail(const TNinja& ninja) {
  if (!HasTimeLeft(ninja.Dashing)) return;
  CPVect v = Velocity(ninja);
  // Faster ninjas leave longer trails.
  const int n = ClampInt(static_cast<int>((std::fabs(v.x) + std::fabs(v.y)) / 40), 0, TrailUsed - 1);
  for (int i = 0; i <= n; ++i) {
    SetAlpha(ClampFloat(0.7f - 0.1f * i, 0, 0.7f));
    SetRotation(static_cast<float>(ninja.LastR[i]));
    if (ninja.LastD[i] != 0)
      SetScaledScale(-1, 1);
    else
      SetScaledScale(1, 1);
    DrawImage(NinjaFrame(ninja.LastF[i]), static_cast<float>(ninja.LastX[i]),
              static_cast<float>(ninja.LastY[i]), 0);
  }
}

// DrawNinja sets neither blend mode nor alpha for a visible ninja, so leftovers here would tint
// the next one.
void RestoreDrawState() {
  SetBlendMode(ALPHABLEND);
  SetAlpha(1);
  SetRotation(0);
  SetScaledScale(1, 1);
}

void UpdateNinja(const Ref<TNinja>& ninja) {
  // Set before the mouse is handled, so that IsLeaving already stops a recall of a ninja that fell
  // off the field.
  if (Position(*ninja).y > FloorOfField) ninja->Dead = 1;
  AnswerMouse(*ninja);
  DrawShadow(*ninja);
  RunCountdowns(*ninja);
  TakePowers(ninja);
  Walk(*ninja);
  Animate(*ninja);
  DrawNinja(*ninja);
  RecordTrail(*ninja);
  DrawDashTrail(*ninja);
  RestoreDrawState();
  RetireNinja(ninja);
}

}  // namespace

// The loop variable is a reference of its own, not an alias of the list's entry, so the record
// outlives its removal from NinjaList.
void UpdateNinjas() {
  // The walk survives the current ninja leaving the list.
  for (Ref<TNinja> ninja : NinjaList) UpdateNinja(ninja);
}
