/*
 * Draws the level's obstacles in two passes over ObstacleList, split by Fore. The first pass also
 * moves the game along: it runs the motion helpers for foreground obstacles too, copies body
 * positions into the records it draws, and advances the chewing plant's animation. Scale and
 * rotation are drawing state that outlives a call, so both passes set them for each obstacle drawn
 * and put back 1 and 0 at the end.
 */
#include "game/world/scene.h"

#include <vector>

#include "display/letterbox.h"
#include "game/effects/animation.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/ninja.h"
#include "game/startup_shared.h"
#include "game/world/obstacle_motion.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"
#include "platform/maths.h"

namespace {

// The ripple runs one frame past the last water picture; it shows the last.
Ref<TImage> FrameOf(const std::vector<Ref<TImage>>& frames, float frame) {
  if (frames.empty()) return nullptr;
  int i = TruncateToInt(frame);
  // A counter outside the list is clamped: with 10 pictures, frame 10 shows picture 9 and frame -3
  // shows picture 0.
  if (i < 0) i = 0;
  if (i >= static_cast<int>(frames.size())) i = static_cast<int>(frames.size()) - 1;
  return frames[i];
}

void EndChew(TObstacle& plant) {
  plant.SubType = TObstacle::ManEatingPlant;
  if (plant.RelatedNinja) plant.RelatedNinja->Dead = 1;
  // Rewinds the shared chewing animation from 59, so the next plant to chomp starts at 40.
  SnapAnim->CFrame = 40;
  plant.RelatedNinja = nullptr;
}

Ref<TImage> PictureOf(TObstacle& o) {
  switch (o.SubType) {
    case TObstacle::Water:
      return FrameOf(WaterFrames, RippleAnim->CFrame);
    case TObstacle::ManEatingPlant:
      return FrameOf(PlantFrames, PlantAnim->CFrame);
    case TObstacle::ManEatingPlantChomp:
      if (GamePaused != 1) SnapAnim->NextFrame();
      return FrameOf(PlantFrames, SnapAnim->CFrame);
    default:
      return o.IMG;
  }
}

void DrawBackgroundObstacle(TObstacle& o) {
  if (o.SubType == TObstacle::Shuriken && o.Body) {
    // A rotation of 90 sets the body to 92; with Mobility 1 the block below reads that back, so
    // the shuriken turns on by 2 degrees with each draw.
    o.Body->SetAngle(static_cast<float>(o.Rotation + 2));
    spark::AddMadSparks(1, TruncateToInt(o.X), TruncateToInt(o.Y), -10, 0.5f, 0.03f, 0, 0);
  }
  if (o.Body) {
    CPVect p = o.Body->GetPosition();
    o.X = p.x;
    o.Y = p.y;
    if (o.Mobility == 1) o.Rotation = o.Body->GetAngle();
  }
  SetRotation(static_cast<float>(o.Rotation));
  SetScaledScale(o.Scale * o.ScaleX, o.Scale * o.ScaleY);
  DrawImage(PictureOf(o), static_cast<float>(o.X), static_cast<float>(o.Y), 0);
  // Tested after drawing, so frame 59 is still shown before the plant changes back.
  if (o.SubType == TObstacle::ManEatingPlantChomp && SnapAnim->CFrame == 59.0f)
    EndChew(o);
}

}  // namespace

void DrawScene() {
  SetScaledScale(1, 1);
  // The whole field under an opaque background needs no fill of its own.
  if (ImageCoversViewport(LevelBackground, 0, 0, 0))
    ClearLetterboxBars();
  else
    ClearLetterboxScreen();
  if (LevelBackground) DrawImage(LevelBackground, 0, 0, 0);
  SetClearColor(0, 0, 0);
  for (const Ref<TObstacle>& o : ObstacleList) {
    DriftCloud(*o);
    ControlRotation(*o);
    MoveTriggered(*o);
    if (o->Fore == 0) DrawBackgroundObstacle(*o);
    RemoveDeadObstacle(o);
  }
  SetScaledScale(1, 1);
  SetRotation(0);
}

void DrawForeground() {
  for (const Ref<TObstacle>& o : ObstacleList) {
    if (o->Fore != 1) continue;
    SetScaledScale(o->Scale, o->Scale);
    SetRotation(static_cast<float>(o->Rotation));
    DrawImage(o->IMG, static_cast<float>(o->X), static_cast<float>(o->Y), 0);
  }
  SetScaledScale(1, 1);
  SetRotation(0);
}
