#include "template_kinds.h"

#include <utility>

namespace {

std::vector<Point2> Box(float w, float h) {
  return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

ObstacleTemplate Make(std::string name, int w, int h, PictureStyle style) {
  ObstacleTemplate t;
  t.name = "Obstacles\\" + std::move(name);
  t.width = w;
  t.height = h;
  t.style = style;
  return t;
}

std::vector<ObstacleTemplate> Build() {
  std::vector<ObstacleTemplate> all;
  auto add = [&all](ObstacleTemplate t) { all.push_back(std::move(t)); };

  ObstacleTemplate t = Make("Ledge", 400, 40, PictureStyle::Stone);
  t.outline = Box(400, 40);
  add(t);

  t = Make("Slab", 160, 40, PictureStyle::Stone);
  t.outline = Box(160, 40);
  add(t);

  t = Make("Pillar", 60, 300, PictureStyle::Stone);
  t.outline = Box(60, 300);
  add(t);

  // A gentle slope: 300 wide, 60 high, rising to the right.
  t = Make("Ramp", 300, 60, PictureStyle::Stone);
  t.outline = {{-150, 30}, {150, -30}, {150, 30}};
  add(t);

  // A steep wedge, 45 degrees, rising to the right; mirrored it falls to the right.
  t = Make("Wedge", 120, 120, PictureStyle::Stone);
  t.outline = {{-60, 60}, {60, -60}, {60, 60}};
  add(t);

  // A paper screen: it has a body, but negative elasticity lets ninjas and
  // obstacles pass through it.
  t = Make("Screen", 60, 200, PictureStyle::Paper);
  t.outline = Box(60, 200);
  t.elasticity = -1.0f;
  add(t);

  t = Make("Plank", 240, 20, PictureStyle::Wood);
  t.outline = Box(240, 20);
  t.mass = 8;
  add(t);

  t = Make("Crate", 60, 60, PictureStyle::Crate);
  t.outline = Box(60, 60);
  t.mobility = 2;
  add(t);

  t = Make("Boulder", 72, 72, PictureStyle::Ball);
  t.circles = {{0, 0, 36}};
  t.mobility = 2;
  t.mass = 20;
  add(t);

  t = Make("Post", 50, 50, PictureStyle::Ball);
  t.circles = {{0, 0, 25}};
  add(t);

  // A bouncy pad: elastic enough to bounce ninjas without killing them.
  t = Make("Bouncer", 160, 30, PictureStyle::Bouncer);
  t.outline = Box(160, 30);
  t.elasticity = 1.2f;
  add(t);

  t = Make("Entrance", 120, 140, PictureStyle::Gate);
  t.obType = 1;
  add(t);

  // The hut sits on the ground: its handle is its bottom centre.
  t = Make("Home", 140, 140, PictureStyle::Hut);
  t.outline = Box(100, 120);
  for (Point2& p : t.outline) p.y += 10;
  t.obType = 2;
  t.handleY = 70;
  add(t);

  t = Make("Water", 300, 80, PictureStyle::Water);
  t.outline = Box(300, 70);
  for (Point2& p : t.outline) p.y += 5;
  t.obType = 3;
  t.subType = 3;
  t.friction = 0.3f;
  add(t);

  t = Make("Plant", 90, 110, PictureStyle::Plant);
  t.outline = Box(80, 100);
  t.obType = 3;
  t.subType = 1;
  add(t);

  t = Make("PlantPod", 80, 80, PictureStyle::PlantPod);
  t.circles = {{0, 0, 38}};
  t.obType = 3;
  t.subType = 1;
  add(t);

  // Handle at the foot of the tower, so a placement stands it on the ground.
  // The picture is wider than the outline: the bow reaches out of the lookout.
  t = Make("Tower", 140, 280, PictureStyle::Tower);
  t.outline = Box(90, 280);
  t.obType = 3;
  t.subType = 2;
  t.handleY = 140;
  add(t);

  t = Make("Shuriken", 36, 36, PictureStyle::Shuriken);
  t.circles = {{0, 0, 16}};
  t.obType = 3;
  t.subType = 4;
  add(t);

  // The plate is the lower half of the picture; above it stands the lever it
  // throws. The handle keeps the reference point at the plate's centre.
  t = Make("Switch", 80, 48, PictureStyle::Switch);
  t.outline = Box(80, 24);
  for (Point2& p : t.outline) p.y += 12;
  t.handleY = 12;
  t.obType = 7;
  add(t);

  t = Make("Gate", 40, 220, PictureStyle::Wood);
  t.outline = Box(40, 220);
  add(t);

  t = Make("Spinner", 320, 24, PictureStyle::Spinner);
  t.outline = Box(320, 24);
  t.mobility = 1;
  t.mass = 30;
  add(t);

  for (const char* name : {"Cloud1", "Cloud2"}) {
    t = Make(name, name[5] == '1' ? 260 : 200, name[5] == '1' ? 110 : 90, PictureStyle::Cloud);
    t.obType = 4;
    add(t);
  }

  t = Make("Lantern", 40, 90, PictureStyle::Lantern);
  add(t);

  t = Make("Bush", 140, 70, PictureStyle::Bush);
  add(t);

  t = Make("Grass", 400, 50, PictureStyle::Grass);
  t.fore = 1;
  add(t);

  // Pictures without a body: the dark drop of a gap in the path, and the
  // chalk marks that show the first Flip where to go.
  for (auto [name, w] : {std::pair{"Pit", 140}, std::pair{"WidePit", 240}}) {
    t = Make(name, w, 120, PictureStyle::Pit);
    add(t);
  }

  t = Make("LeapHint", 900, 260, PictureStyle::LeapHint);
  add(t);

  // The way a switch sends an obstacle, in the switch's colours; it points
  // right, and a placement turns and stretches it along the path.
  t = Make("Track", 200, 24, PictureStyle::Track);
  add(t);
  return all;
}

}  // namespace

const std::vector<ObstacleTemplate>& SampleTemplates() {
  static const std::vector<ObstacleTemplate> all = Build();
  return all;
}
