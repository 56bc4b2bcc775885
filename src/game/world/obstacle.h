#pragma once
// The obstacle record and its companions: outline points, triangles, circles
// and the per-placement values a level file gives an obstacle.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "physics/vect.h"
#include "platform/image.h"
#include "platform/list.h"
#include "platform/object.h"

class TNinja;
class CPBody;
class CPShape;

class TPoint {
 public:
  float X = 0;
  float Y = 0;
  static Ref<TPoint> Create(float x, float y);
};

class TTriangle {
 public:
  std::array<CPVect, 3> Shell{};     // as read, relative to the reference point
  std::array<CPVect, 3> ModShell{};  // mirrored and scaled for one placement
  static Ref<TTriangle> Create(CPVect a, CPVect b, CPVect c);
};

class TCircle {
 public:
  int Xoff = 0;  // relative to the reference point; the handle is not taken off
  int Yoff = 0;
  float Radius = 0;
  static Ref<TCircle> Create(int xoff, int yoff, float radius);
};

class TObstacleStats {
 public:
  int ForeGround = 0;
  int Mobility = 0;
  float Mass = 0;
  float Friction = 0;
  float Elasticity = 0;
  int RotND = 0;
  float RotSP = 0;
  float Speed = 0;
  int TargetX = 0;
  int TargetY = 0;
  std::string Trigger;
  int OBID = 0;
};

class TObstacle {
 public:
  // SubType values, plus the ObType of triggers.
  static constexpr int NoSubType = 0;
  static constexpr int ManEatingPlant = 1;
  static constexpr int GuardTower = 2;
  static constexpr int Water = 3;
  static constexpr int ManEatingPlantChomp = 99;
  static constexpr int TriggerObType = 7;
  static constexpr int Shuriken = 4;

  std::string Name;
  double X = 0;
  double Y = 0;
  float xVel = 0;
  float yVel = 0;
  Ref<TImage> IMG;
  int ActionType = 0;
  float ActionInfo1 = 0;
  float ActionInfo2 = 0;
  float ActionInfo3 = 0;
  float ActionInfo4 = 0;
  int64_t LastUpdate = 0;
  int64_t MoveSpeed = 0;
  std::vector<CPVect> Shell;  // reverse file order
  std::vector<Ref<TTriangle>> TriShell;
  int TriCount = 0;
  int VectCount = 0;
  double Rotation = 0;
  float Scale = 0.0f;
  float Elasticity = 0.1f;
  float Friction = 0.8f;
  int Mobility = 0;
  int ObType = 0;
  float Vx = 0;
  float Vy = 0;
  int Fore = 0;
  Ref<TNinja> RelatedNinja;
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  int ZIndex = 1;
  Ref<CPBody> Body;
  TList<Ref<CPShape>> Shapes;
  int64_t LastFire = 0;
  int SubType = 0;
  int HandleX = 0;
  int HandleY = 0;
  int Dead = 0;
  float Mass = 10.0f;
  std::string Trigger;
  int RotND = 0;
  float RotSP = 0;
  int TargetX = 0;
  int TargetY = 0;
  float Speed = 0;
  int Running = 0;
  int OBID = 0;
  // Joined partners; weak so two joined obstacles do not keep each other alive.
  TList<std::weak_ptr<TObstacle>> ConnectedBodies;
  TList<Ref<TCircle>> Circs;

  static Ref<TObstacle> Create(const std::string& name, float x, float y);
  void AddPoint(float x, float y);
  void AddTriangle(const Ref<TTriangle>& t);
  // Reads the template's outline, triangles and picture; null when an entry
  // is missing or damaged (the reason goes to standard error).
  static Ref<TObstacle> LoadObstacle(const std::string& name);

  bool IsJoinedTo(const TObstacle& other) const;
};
