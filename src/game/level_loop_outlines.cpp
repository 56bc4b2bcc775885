/*
 * Draws the level's physics over the play picture, shape outlines first and grooves after them so
 * that the grooves stay visible on top.
 */
#include "game/level_loop_outlines.h"

#include "game/globals.h"
#include "game/startup_shared.h"
#include "game/world/joint.h"
#include "game/world/level.h"
#include "game/world/shape_outline.h"
#include "physics/chipmunk.h"
#include "platform/draw.h"

namespace {

void DrawGroove(const TJoint& joint) {
  auto groove = std::dynamic_pointer_cast<CPGrooveJoint>(joint.Joint);
  // The groove's ends are turned into field positions through StaticBody, so without it there is
  // nothing to place them by. The cast gives null for a joint of another class.
  if (!groove || !StaticBody) return;
  const CPVect a = StaticBody->Local2World(groove->GetGrooveA());
  const CPVect b = StaticBody->Local2World(groove->GetGrooveB());
  SetColor(128, 128, 255);
  DrawLine(a.x, a.y, b.x, b.y, 1);
  SetColor(255, 255, 255);
  Ref<TObstacle> held = FindObstacle(joint.OB2);
  if (held && held->Body) {
    const CPVect anchor = held->Body->Local2World(groove->GetAnchor());
    PlotPoint(anchor.x, anchor.y);
  }
  SetColor(255, 64, 64);
  PlotPoint(static_cast<float>(joint.JPX1), static_cast<float>(joint.JPY1));
  DrawLine(0, 213, 600, 213, 1);
  SetColor(255, 255, 255);
}

}  // namespace

void DrawLevelOutlines() {
  SetScale(1, 1);
  // Without a space the shapes are skipped, but the joint list is still walked.
  if (LevelSpace) {
    LevelSpace->GetActiveShapes().ForEach(DrawShapeOutline, nullptr);
    LevelSpace->GetStaticShapes().ForEach(DrawShapeOutline, nullptr);
  }
  for (const Ref<TJoint>& joint : JointList)
    if (joint->JointType == TJoint::GrooveJoint) DrawGroove(*joint);
  SetScaledScale(1, 1);
}
