/*
 * Parses the two template files into a TObstacle, checking counts and coordinates as they are
 * read. The outline must be read first, because the triangle reader uses its handle and its number
 * of circles. Points and triangles end up relative to the handle, while circles keep their offsets
 * as read. On false the obstacle may be partly filled and is not to be used.
 */
#include "game/world/obstacle_template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/world/file_counts.h"
#include "game/world/world_limits.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace {

using world_limits::InReach;

bool Finite(float v) { return std::isfinite(v); }

// A second limit after CountFits: a large file can truly hold its count and still be more than the
// game accepts.
bool TooMany(int count, int most, const char* what, std::string& error) {
  if (count <= most) return false;
  error = std::to_string(count) + " " + what + "s, more than " + std::to_string(most);
  return true;
}

}  // namespace

bool ReadObstacleOutline(TStream& stream, TObstacle& o, std::string& error) {
  try {
    stream.ReadInt();  // unused leading word
    int points = stream.ReadInt();
    // A point is two 4-byte floats, hence 8 bytes; a circle below takes 12 and a triangle of three
    // points 24.
    if (!CountFits(stream, points, 8, "outline point", error)) return false;
    if (TooMany(points, world_limits::MaxOutlinePoints, "outline point", error)) return false;
    for (int i = 0; i < points; ++i) {
      float x = stream.ReadFloat();
      float y = stream.ReadFloat();
      // NaN and infinity are refused before the reach test, so the message names the real cause.
      if (!Finite(x) || !Finite(y)) {
        error = "outline point " + std::to_string(i) + " is not a finite number";
        return false;
      }
      if (!InReach(x) || !InReach(y)) {
        error = "outline point " + std::to_string(i) + " is too far out";
        return false;
      }
      o.AddPoint(x, y);
    }
    std::reverse(o.Shell.begin(), o.Shell.end());  // the outline is kept last point first
    o.Elasticity = stream.ReadFloat();
    o.Friction = stream.ReadFloat();
    o.Mobility = stream.ReadInt();
    o.ObType = stream.ReadInt();
    o.Vx = stream.ReadFloat();
    o.Vy = stream.ReadFloat();
    o.Fore = stream.ReadInt();
    o.SubType = stream.ReadInt();
    o.HandleX = stream.ReadInt();
    o.HandleY = stream.ReadInt();
    if (!InReach(o.HandleX) || !InReach(o.HandleY)) {
      error = "the handle is too far out";
      return false;
    }
    o.Mass = stream.ReadFloat();
    int circles = stream.ReadInt();
    if (!CountFits(stream, circles, 12, "circle", error)) return false;
    if (TooMany(circles, world_limits::MaxTemplateShapes, "circle", error)) return false;
    for (int j = 0; j < circles; ++j) {
      int xoff = stream.ReadInt();
      int yoff = stream.ReadInt();
      float radius = stream.ReadFloat();
      // A radius of 0 passes; negative, non-finite and oversized ones do not.
      if (!Finite(radius) || radius < 0 || !InReach(radius)) {
        error = "circle " + std::to_string(j) + " has a bad radius";
        return false;
      }
      if (!InReach(xoff) || !InReach(yoff)) {
        error = "circle " + std::to_string(j) + " is too far out";
        return false;
      }
      o.Circs.AddLast(TCircle::Create(xoff, yoff, radius));
    }
  } catch (const TStreamReadException&) {
    error = "outline file ends early";
    return false;
  }
  auto hx = static_cast<float>(o.HandleX);
  auto hy = static_cast<float>(o.HandleY);
  // The handle comes after the points in the file, so it can only be taken off now. With a handle
  // of (10, -5) the point (30, 20) becomes (20, 25).
  for (CPVect& p : o.Shell) p = NewVect(p.x - hx, p.y - hy);
  return true;
}

// Circles already read use up part of the shape limit: if the limit were 50, a template with 10
// circles could have 40 triangles.
bool ReadObstacleTriangles(TStream& stream, TObstacle& o, std::string& error) {
  auto hx = static_cast<float>(o.HandleX);
  auto hy = static_cast<float>(o.HandleY);
  try {
    int triangles = stream.ReadInt();
    if (!CountFits(stream, triangles, 24, "triangle", error)) return false;
    // Circles and triangles together make the template's shapes.
    if (TooMany(triangles, world_limits::MaxTemplateShapes - o.Circs.Count(), "triangle", error))
      return false;
    for (int t = 0; t < triangles; ++t) {
      CPVect v[3];
      for (CPVect& vertex : v) {
        float a = stream.ReadFloat();  // y comes first
        float b = stream.ReadFloat();
        if (!Finite(a) || !Finite(b)) {
          error = "triangle " + std::to_string(t) + " is not finite";
          return false;
        }
        // The pair is swapped back into x, y here. Reach is tested after the handle is taken off,
        // so it covers the position that will really be used.
        vertex = NewVect(b - hx, a - hy);
        if (!InReach(vertex.x) || !InReach(vertex.y)) {
          error = "triangle " + std::to_string(t) + " is too far out";
          return false;
        }
      }
      o.AddTriangle(TTriangle::Create(v[0], v[1], v[2]));
    }
  } catch (const TStreamReadException&) {
    error = "triangle file ends early";
    return false;
  }
  return true;
}

void ApplyCloudDrift(TObstacle& o) {
  // The name is compared in upper case, and a result of 0 means the text was not found.
  if (FindText(StringToUpper(o.Name), "CLOUD", 1) == 0) return;
  // The draw adds hundredths to the sideways drift and thousandths to the upward one: draws of 1
  // and 1 give 0.09 and -0.007.
  o.xVel = static_cast<float>(0.08 + RandomInt(0, 2) / 100.0);
  o.yVel = static_cast<float>(-0.008 + RandomInt(0, 1) / 1000.0);
}
