#pragma once
// A level's joint records and the physics joints built from them.
#include "platform/object.h"

class CPJoint;

class TJoint {
 public:
  static constexpr int PivotPoint = 0;
  static constexpr int PinJoint = 1;
  static constexpr int SlideJoint = 2;
  static constexpr int GrooveJoint = 3;

  int OB1 = 0;
  int OB2 = 0;
  int JPX1 = 0, JPY1 = 0;  // first anchor, or groove start
  int JPX2 = 0, JPY2 = 0;  // second anchor, or groove end
  int AnchorX = 0, AnchorY = 0;
  int MinDis = 0, MaxDis = 0;  // stored only
  int JointType = 0;
  Ref<CPJoint> Joint;
};

// Builds the physics joint of every record of JointList. A record whose
// obstacles are missing or have no body builds nothing.
void CreateJoints();
