#pragma once
// The obstacle templates the sample levels use: their outline (one convex
// polygon, relative to the picture centre), circles, kind and picture style.
#include <string>
#include <vector>

struct Point2 {
  float x, y;
};

struct TemplateCircle {
  int xoff, yoff;  // relative to the reference point (picture centre + handle)
  float radius;
};

enum class PictureStyle { Stone, Wood, Crate, Ball, Gate, Hut, Water, Plant, PlantPod, Tower,
                          Shuriken, Switch, Bouncer, Cloud, Lantern, Grass, Spinner, Bush, Paper,
                          Pit, LeapHint, Track };

struct ObstacleTemplate {
  std::string name;  // archive name without extension, "\" separated
  int width, height;  // picture size
  std::vector<Point2> outline;  // convex, relative to the picture centre
  std::vector<TemplateCircle> circles;
  int obType = 0;
  int subType = 0;
  int handleX = 0, handleY = 0;
  float elasticity = 0.1f, friction = 0.8f, mass = 10.0f;
  int mobility = 0, fore = 0;
  PictureStyle style = PictureStyle::Stone;
};

const std::vector<ObstacleTemplate>& SampleTemplates();
