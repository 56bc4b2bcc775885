// What the player sees of each sample level before the first click.
#include <algorithm>
#include <optional>

#include "game/world/level.h"
#include "level_replay_fixture.h"
#include "physics/chipmunk.h"

namespace {

constexpr float kBarTop = 900;  // the bar covers the field below this

struct Box {
  float left, top, right, bottom;
};

// The bounds of an obstacle's polygons in the field; none without a polygon.
std::optional<Box> PolygonBounds(const TObstacle& o) {
  std::optional<Box> box;
  for (const Ref<CPShape>& shape : o.Shapes) {
    auto poly = std::dynamic_pointer_cast<CPPolyShape>(shape);
    if (!poly || !poly->GetBody()) continue;
    for (CPVect v : poly->GetVerts()) {
      v = poly->GetBody()->Local2World(v);
      if (!box) box = Box{v.x, v.y, v.x, v.y};
      box->left = std::min(box->left, v.x);
      box->right = std::max(box->right, v.x);
      box->top = std::min(box->top, v.y);
      box->bottom = std::max(box->bottom, v.y);
    }
  }
  return box;
}

using LevelLooksTest = LevelReplayTest;

// Home rests on a solid floor whose top shows above the bar, so it does not
// seem to stand on nothing.
TEST_F(LevelLooksTest, HomeStandsOnAFloorSeenAboveTheBar) {
  constexpr float kResting = 4;   // how far home may float over its floor
  constexpr float kSeen = 10;     // how much of the floor shows at least
  for (int level : SolvedLevels()) {
    StartLevel(level);
    SettleWorld();
    int homes = 0;
    for (const Ref<TObstacle>& home : ObstacleList) {
      if (home->ObType != HomeObType) continue;
      ++homes;
      const std::optional<Box> h = PolygonBounds(*home);
      ASSERT_TRUE(h) << "level " << level;
      const float middle = (h->left + h->right) / 2;
      std::optional<float> floorTop;
      for (const Ref<TObstacle>& o : ObstacleList) {
        if (o == home || o->ObType == 3 || o->ObType == TObstacle::TriggerObType || o->Elasticity < 0) continue;
        const std::optional<Box> b = PolygonBounds(*o);
        if (!b || middle < b->left || middle > b->right || b->top < h->bottom - 1) continue;
        if (!floorTop || b->top < *floorTop) floorTop = b->top;
      }
      ASSERT_TRUE(floorTop) << "level " << level << ": nothing under home";
      EXPECT_LE(*floorTop - h->bottom, kResting) << "level " << level << ": home floats over its floor";
      EXPECT_LE(*floorTop, kBarTop - kSeen) << "level " << level << ": the floor under home is behind the bar";
    }
    EXPECT_EQ(homes, 1) << "level " << level;
  }
}

}  // namespace
